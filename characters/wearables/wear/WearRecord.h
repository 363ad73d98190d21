#pragma once
// Small helpers the wear records share.
#include <nlohmann/json.hpp>

#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters::WearRecord {

// Tells the slot its item came off; false when the slot does not wear it.
bool TakeOff(SlotWearHandler& slot, IOSimple* item);

}  // namespace Game::Characters::WearRecord