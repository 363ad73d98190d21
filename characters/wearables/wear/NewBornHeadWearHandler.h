#pragma once
// The new-born's hat slot.
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class NewBornHeadWearHandler : public SlotWearHandler {};

}  // namespace Game::Characters