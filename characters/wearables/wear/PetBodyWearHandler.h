#pragma once
// A pet's clothes slot ("bodyWear"): the clothes slot with a pet's shirt,
// drape and three leg sleeves, its own no-clothes outfit, and a pet shirt
// worn over the outfit named by the record's "Shirt". It writes
// {"guid", "Shirt"} ({} when nothing is worn).
#include <string>

#include "characters/wearables/wear/ClothesWearHandler.h"

namespace Game::inline Characters {

class PetShirtWear;

class PetBodyWearHandler : public ClothesWearHandler {
 public:
  static constexpr const char* kNoClothesPath = "prefabs/characters/bodywear/PetNoClothes.json";

  // The clothes set-up, then the shirt the record names goes on over them.
  void Init(PaletteObject* owner);
  // A new outfit goes on; the shirt worn over the old one comes off with it.
  bool Apply(IOSimple* garment, bool playVfx);
  // The shirt's pictures show over the outfit. False for no shirt.
  bool ApplyShirt(PetShirtWear* shirt);
  const std::string& ShirtGuid() const { return shirtGuid_; }
  nlohmann::json ToJSON() override;
  // "Shirt" is taken even when the record names no outfit.
  void Load(const nlohmann::json& record);

 protected:
  const GarmentSprites* PartsOf(const IOSimple* item) const override;
  GarmentFit Fit() const override { return GarmentFit::Pet; }
  const char* NoClothesPath() const override { return kNoClothesPath; }
  const char* MissingMessage() const override { return "BodyWear is missing in "; }
  IOSimple* LoadGarment(const std::string& guid) const override;

 private:
  std::string shirtGuid_;
};

}  // namespace Game::Characters