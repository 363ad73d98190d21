#pragma once
// A toddler's clothes slot ("bodyWear"): the adult slot with the toddler's
// parts (tail, wing and cap besides sleeves, shirt, drape and legs) and its
// own no-clothes outfit.
#include "characters/wearables/wear/ClothesWearHandler.h"

namespace Game::inline Characters {

class BabyBodyWearHandler : public ClothesWearHandler {
 public:
  static constexpr const char* kNoClothesPath = "prefabs/characters/bodywear/BabyNoClothes.json";

 protected:
  const GarmentSprites* PartsOf(const IOSimple* item) const override;
  GarmentFit Fit() const override { return GarmentFit::Toddler; }
  const char* NoClothesPath() const override { return kNoClothesPath; }
  const char* MissingMessage() const override { return "BabyBodyWear is missing in "; }
  IOSimple* LoadGarment(const std::string& guid) const override;
};

}  // namespace Game::Characters