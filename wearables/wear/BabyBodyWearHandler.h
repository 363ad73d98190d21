#pragma once
// A toddler's clothes slot ("bodyWear"): the adult slot with the toddler's
// parts (tail, wing and cap besides sleeves, shirt, drape and legs) and its
// own no-clothes outfit.
#include "wearables/wear/ClothesWearHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class BabyBodyWearHandler : public ClothesWearHandler {
 public:
  static constexpr const char* kNoClothesPath = "prefabs/characters/bodywear/BabyNoClothes.json";

  // --- authored: the wearer's renderers ---
  engine::Ref<engine::SpriteRenderer> rightUpperHand, rightLowerHand, leftUpperHand, leftLowerHand;
  engine::Ref<engine::SpriteRenderer> shirt, drape, tail, wing, headWear;
  engine::Ref<engine::SpriteRenderer> rightUpperLeg, rightLowerLeg, leftUpperLeg, leftLowerLeg;

  void SerializeFields(engine::Fields& f) override;

 protected:
  bool IsOwnGarment(const IOSimple* item) const override;
  const char* NoClothesPath() const override { return kNoClothesPath; }
  const char* MissingMessage() const override { return "BabyBodyWear is missing in "; }
  IOSimple* LoadGarment(const std::string& guid) const override;
  void CopyParts(IOSimple* garment) override;
};

}  // namespace Game
