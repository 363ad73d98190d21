#pragma once
// What a new-born wears (suit, hat, pacifier), saved as the "wearables" value
// of its record. Written suit first, read hat first; both orders are fine.
#include <nlohmann/json.hpp>

#include "characters/wearables/wear/NewBornHeadWearHandler.h"
#include "characters/wearables/wear/PacifierHandler.h"
#include "characters/wearables/wear/NewBornBabyWearHandler.h"
#include "characters/wearables/wear/WearablesData_Base.h"

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game::inline Characters {

class NewBornBabyWearablesData : public WearablesData_Base {
 public:
  NewBornBabyWearHandler newBabyWearHandler;
  NewBornHeadWearHandler headWearHandler;
  PacifierHandler pacifierHandler;

  void UpdateHandlers(PaletteObject* character) override;
  nlohmann::json ToJSON(PaletteObject* character);
  void FromJSON(const nlohmann::json& record);
  bool Apply(Core::IObject* item);
  bool OnRemoveExternally(Core::IEntity* child);
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game::Characters