#pragma once
// The adult's stethoscope slot.
#include "characters/wearables/wear/IOStethoscope.h"
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class StethoscopeHandler : public SlotWearHandler {
 public:
  // Own load: the generic one, without keeping the record.
  void FromJSON(const nlohmann::json& record) { WearableHandler::FromJSON<IOStethoscope>(record, false); }
};

}  // namespace Game::Characters