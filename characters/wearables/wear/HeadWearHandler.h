#pragma once
// The adult's (and the pet's) hat slot. A hat glides onto the head in ten
// steps and, once there, hides the hair it covers; taking it off shows the
// hair again and lets the hat rest at its loose size.
#include "characters/wearables/wear/HeadWear.h"
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class HeadWearHandler : public SlotWearHandler {
 public:
  // Own load: the generic one, without keeping the record.
  template <class T = HeadWear>
  void FromJSON(const nlohmann::json& record) {
    WearableHandler::FromJSON<T>(record, false);
  }

 protected:
  SlotStyle Style() const override;
  std::optional<Core::LerpFunction> WearCurve(IOSimple* item) override;
  engine::Vector3 RemovedScale() const override { return HeadWear::kRestingScale; }
  IOSimple* MakeLive(IOSimple* pending) override;
  void OnTakenOff(IOSimple* item) override;
};

}  // namespace Game::Characters