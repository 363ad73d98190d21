#pragma once
// The adult's saline band slot; wearing one treats the saline thought. Only
// an adult holds a band: any other owner leaves the slot without one.
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class SalineBandHandler : public SlotWearHandler {
 public:
  void Init(PaletteObject* owner);
  // A band tethered to a drip stand belongs to the stand, which keeps it: the
  // wearer writes no band, so a reopened room has the band on its stand once,
  // not on the stand and on the wearer.
  nlohmann::json ToJSON() override;

 protected:
  SlotStyle Style() const override {
    SlotStyle s;
    s.clearAnchorOnInit = true;
    s.dropOldOnlyWithOwner = true;
    s.resetRotation = true;
    s.thought = 28;  // Saline
    return s;
  }
};

}  // namespace Game::Characters