#pragma once
// What a pet wears: a hat and glasses in the people's slots. The record
// keeps the keys it does not wear yet ("bodyWear", "Shoes", "neckWear") as
// they came, so a creator-made record survives play and saving.
#include <nlohmann/json.hpp>

#include "wearables/wear/EyeWearHandler.h"
#include "wearables/wear/HeadWearHandler.h"
#include "wearables/wear/WearablesData_Base.h"

namespace engine {
class Fields;
}

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game {

class PetWearablesData : public WearablesData_Base {
 public:
  HeadWearHandler headWearHandler;
  EyeWearHandler eyeWearHandler;

  void UpdateHandlers(PaletteObject* pet) override;
  // {"headWear", "eyeWear", "bodyWear", "Shoes"} (and any other key read).
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  // A hat or glasses released over the pet; false for anything else.
  bool Apply(Core::IObject* item);
  // A worn hat or glasses was picked off.
  void OnRemoveExternally(Core::IEntity* child);
  void SerializeFields(engine::Fields& f);

 private:
  nlohmann::json kept_ = nlohmann::json::object();
};

}  // namespace Game
