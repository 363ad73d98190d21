#pragma once
// The adult's waist slot: a swim ring goes round the waist anchor with its
// front half over the body and its back half behind it.
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class WaistWearHandler : public SlotWearHandler {
 protected:
  SlotStyle Style() const override;
  void OnWorn(IOSimple* item) override;
  void OnTakenOff(IOSimple* item) override;
};

}  // namespace Game::Characters
