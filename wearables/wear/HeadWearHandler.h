#pragma once
// The adult's (and the pet's) hat slot. A hat glides onto the head in ten
// steps and, once there, hides the hair it covers; taking it off shows the
// hair again and lets the hat rest at its loose size.
#include "wearables/wear/HeadWear.h"
#include "wearables/wear/SlotWearHandler.h"

namespace Game {

class HeadWearHandler : public SlotWearHandler {
 public:
  // Own load: a record naming the worn hat by its asset or its customised
  // GUID keeps it; the record itself is not kept.
  template <class T = HeadWear>
  void FromJSON(const nlohmann::json& record) {
    std::string guid;
    if (!ReadGuid(record, guid)) return;
    EnsureDefault();
    if (IOSimple* c = current.get(); c && (c->PrefabGuid() == guid || c->CustomizedGuid() == guid)) return;
    SetPending(LoadItem<T>(guid));
  }

 protected:
  SlotStyle Style() const override;
  std::optional<Core::LerpFunction> WearCurve(IOSimple* item) override;
  engine::Vector3 RemovedScale() const override { return HeadWear::kRestingScale; }
  IOSimple* MakeLive(IOSimple* pending) override;
  void OnTakenOff(IOSimple* item) override;
};

}  // namespace Game
