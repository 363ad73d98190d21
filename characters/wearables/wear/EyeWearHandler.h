#pragma once
// The glasses slot of adults, toddlers and pets. Glasses with lenses also
// keep their lenses in the slot's record ("EyeLensWear"), given back to them
// once set-up has put them on again.
#include <string>

#include "characters/wearables/wear/EyeWear.h"
#include "characters/wearables/wear/SlotWearHandler.h"

namespace Game::inline Characters {

class EyeWearHandler : public SlotWearHandler {
 public:
  // Authored; read by nothing but TryGetGuid.
  engine::Ref<EyeWear> customEyeWear;

  // The base record, plus the worn lens glasses' own record.
  nlohmann::json ToJSON() override;
  // The generic load; the lens record is kept for set-up.
  void FromJSON(const nlohmann::json& record);
  void Init(PaletteObject* owner);
  // The asset GUID of customEyeWear, or "" when it is not set.
  std::string TryGetGuid() const;

  void SerializeFields(engine::Fields& f) override;

 private:
  nlohmann::json lensData_;
};

}  // namespace Game::Characters