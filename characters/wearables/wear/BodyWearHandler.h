#pragma once
// An adult's clothes slot ("bodyWear"): the outfit's sleeves, shirt, lower
// body, drape and legs are copied into the adult's own limb renderers, so the
// clothes bend with the animated limbs.
#include "characters/wearables/wear/ClothesWearHandler.h"

namespace Game::inline Characters {

class BodyWearHandler : public ClothesWearHandler {
 public:
  static constexpr const char* kNoClothesPath = "prefabs/characters/bodywear/NoClothes.json";
  // Where set-up finds the no-clothes outfit (tests point it elsewhere).
  static inline std::string noClothesPath = kNoClothesPath;

 protected:
  const GarmentSprites* PartsOf(const IOSimple* item) const override;
  GarmentFit Fit() const override { return GarmentFit::Adult; }
  const char* NoClothesPath() const override { return noClothesPath.c_str(); }
  const char* MissingMessage() const override { return "BodyWear is missing in "; }
  IOSimple* LoadGarment(const std::string& guid) const override;
};

}  // namespace Game::Characters