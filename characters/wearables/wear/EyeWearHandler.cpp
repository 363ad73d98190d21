/*
 * Adds saved lenses to the glasses slot. FromJSON only parks the lens record in lensData_; Init
 * applies it after the base set-up, if the glasses were pending and have lens holders, and then
 * clears it.
 */
#include "characters/wearables/wear/EyeWearHandler.h"

#include "engine/scene/Fields.h"
#include "characters/wearables/wear/EyeLensWear.h"

namespace Game::inline Characters {

nlohmann::json EyeWearHandler::ToJSON() {
  nlohmann::json record = SlotWearHandler::ToJSON();
  if (auto* lens = dynamic_cast<EyeLensWear*>(current.get())) record["EyeLensWear"] = lens->ToJSON(nullptr);
  return record;
}

void EyeWearHandler::FromJSON(const nlohmann::json& record) {
  if (record.is_object())
    if (auto it = record.find("EyeLensWear"); it != record.end()) lensData_ = *it;
  WearableHandler::FromJSON<EyeWear>(record);
}

void EyeWearHandler::Init(PaletteObject* owner) {
  // Read before the base set-up, which may end the pending state; glasses that were already live
  // keep their lenses.
  const bool wasPending = IsPending();
  SlotWearHandler::Init(owner);
  if (!wasPending) return;
  if (auto* lens = dynamic_cast<EyeLensWear*>(current.get()); lens && !lensData_.is_null()) lens->FromJSON(lensData_);
  lensData_ = nullptr;
}

std::string EyeWearHandler::TryGetGuid() const {
  // This is customEyeWear, not necessarily the pair in the slot.
  EyeWear* e = customEyeWear.get();
  return e ? e->PrefabGuid() : std::string();
}

void EyeWearHandler::SerializeFields(engine::Fields& f) {
  SlotWearHandler::SerializeFields(f);
  f.ref("customEyeWear", customEyeWear);
}

}  // namespace Game::Characters
