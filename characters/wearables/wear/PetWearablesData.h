#pragma once
// What a pet wears: a hat and glasses in the people's slots, and its own
// clothes and shoes. The record keeps the keys it does not read (the
// creator's "neckWear") as they came, so a creator-made record survives play
// and saving.
#include <nlohmann/json.hpp>

#include "characters/PetType.h"

#include "characters/wearables/wear/EyeWearHandler.h"
#include "characters/wearables/wear/HeadWearHandler.h"
#include "characters/wearables/wear/PetBodyWearHandler.h"
#include "characters/wearables/wear/PetFootWearHandler.h"
#include "characters/wearables/wear/WearablesData_Base.h"

namespace engine {
class Fields;
}

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game::inline Characters {

class PetWearablesData : public WearablesData_Base {
 public:
  HeadWearHandler headWearHandler;
  EyeWearHandler eyeWearHandler;
  PetBodyWearHandler bodyWearHandler;
  PetFootWearHandler footWearHandler;

  void UpdateHandlers(PaletteObject* pet) override;
  // {"headWear", "eyeWear", "bodyWear", "Shoes"} (and any other key read).
  nlohmann::json ToJSON();
  void FromJSON(const nlohmann::json& record);
  // A hat, glasses, outfit or shoes released over a pet of kind `pet`; false
  // for anything else, and for an outfit cut for the other kind of pet.
  bool Apply(Core::IObject* item, PetType pet);
  // A worn hat or glasses was picked off.
  void OnRemoveExternally(Core::IEntity* child);
  void SerializeFields(engine::Fields& f);

 private:
  nlohmann::json kept_ = nlohmann::json::object();
};

}  // namespace Game::Characters