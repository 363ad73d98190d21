#pragma once
// A pet's outfit lying in a room (kind 512, like people's clothes): the
// shirt, drape and three leg sleeves of one kind of pet. Only pets take it;
// a pet of the other kind refuses it. It folds and piles like clothes and,
// while held, shows itself as worn on a pet-shaped preview.
#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/PetType.h"
#include "characters/wearables/wear/FoldingGarment.h"
#include "characters/wearables/wear/GarmentParts.h"

namespace Game::inline Characters {

class PetBodyWear : public FoldingGarment, public ICustomizable {
  ENGINE_COMPONENT(PetBodyWear)
 public:
  static constexpr const char* kCustomGuidPrefix = "BodyWear/";
  // --- authored ---
  // The kind of pet it is cut for.
  PetType petType = PetType::Dog;
  std::string sound = "Pop Cloth Swipe";
  GarmentSprites parts;
  nlohmann::json customizedData;

  void Init() override;
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  bool ForToddlers() const override { return false; }
  Mannequin* PreviewTemplate() const override;
  void Dress(Mannequin* m) override;
};

}  // namespace Game::Characters