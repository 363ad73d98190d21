#pragma once
// The adult's saline band slot; wearing one treats the saline thought. Only
// an adult holds a band: any other owner leaves the slot without one.
#include "wearables/wear/SlotWearHandler.h"

namespace Game {

class SalineBandHandler : public SlotWearHandler {
 public:
  void Init(PaletteObject* owner);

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

}  // namespace Game
