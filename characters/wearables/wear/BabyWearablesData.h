#pragma once
// What a toddler wears, saved as the "wearables" value of its record.
#include <nlohmann/json.hpp>

#include "characters/wearables/wear/BabyHeadWearHandler.h"
#include "characters/wearables/wear/EyeWearHandler.h"
#include "characters/wearables/wear/PacifierHandler.h"
#include "characters/wearables/wear/BabyBodyWearHandler.h"
#include "characters/wearables/wear/FootWearHandler.h"
#include "characters/wearables/wear/WearablesData_Base.h"

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game::inline Characters {

class BabyWearablesData : public WearablesData_Base {
 public:
  BabyHeadWearHandler headWearHandler;
  PacifierHandler pacifierHandler;
  EyeWearHandler eyeWearHandler;
  FootWearHandler footWearHandler;
  BabyBodyWearHandler bodyWearHandler;

  void UpdateHandlers(PaletteObject* character) override;
  nlohmann::json ToJSON(PaletteObject* character);
  void FromJSON(const nlohmann::json& record);
  // The release of a wearable over the toddler: true when a slot took it.
  bool Apply(Core::IObject* item);
  bool OnRemoveExternally(Core::IEntity* child);
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game::Characters