#pragma once
// The new-born's hat slot.
#include "wearables/wear/SlotWearHandler.h"

namespace Game {

class NewBornHeadWearHandler : public SlotWearHandler {};

}  // namespace Game
