#pragma once
// The new-born's hat slot.
#include "wearables/wear/SlotWearHandler.h"

namespace Game {

class NewBornHeadWearHandler : public SlotWearHandler {
 protected:
  SlotStyle Style() const override {
    SlotStyle s;

    return s;
  }
};

}  // namespace Game
