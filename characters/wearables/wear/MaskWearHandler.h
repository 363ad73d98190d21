#pragma once
// The adult's face-mask slot: the mask sits its own height above the anchor,
// shows its applied look while worn, and an oxygen mask treats the oxygen
// thought.
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class MaskWearHandler : public SlotWearHandler {
 protected:
  SlotStyle Style() const override;
  engine::Vector3 WornLocalPosition(IOSimple* item) const override;
  void OnWorn(IOSimple* item) override;
  void OnTakenOff(IOSimple* item) override;
};

}  // namespace Game::Characters