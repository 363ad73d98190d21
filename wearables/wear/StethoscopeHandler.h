#pragma once
// The adult's stethoscope slot.
#include "wearables/wear/IOStethoscope.h"
#include "wearables/wear/SlotWearHandler.h"

namespace Game {

class StethoscopeHandler : public SlotWearHandler {
 public:
  // Own load: as the generic one, but the record itself is not kept.
  void FromJSON(const nlohmann::json& record) {
    std::string guid;
    if (!ReadGuid(record, guid)) return;
    EnsureDefault();
    if (current && current->PrefabGuid() == guid) return;
    SetPending(LoadItem<IOStethoscope>(guid));
  }

 protected:
  SlotStyle Style() const override {
    SlotStyle s;

    return s;
  }
};

}  // namespace Game
