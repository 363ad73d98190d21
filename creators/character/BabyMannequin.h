#pragma once
// The toddler's mannequin: the human figure's smaller rig with gradient
// front hair only, a pacifier and a cap that comes with the garment. Its
// garment is a BabyBodyWear template copied sprite by sprite (no body-wear
// file: the record's "bodyWear" names the template). Its record holds
//   "wearables": {"headWear", "eyeWear", "footWear", "bodyWear", "pacifier"},
//   "skin": {"hairHandler": {"foreHair", "foreHairData"}, "eyeHandler",
//            "mouthHandler", "eyebrowHandler", "bodyColorHandler"},
//   "MannequinGuid", "CharacterName".
#include "creators/character/CharacterMannequin.h"

namespace Game::inline Creators {

class BabyDressUpAsset;

class BabyMannequin : public CharacterMannequin {
  ENGINE_COMPONENT(BabyMannequin)
 public:
  BabyMannequin() { characterType = CharacterType::Toddler; }

  // --- authored ---
  Part clothHeadWear, pacifier;
  // --- state ---
  std::string pacifierGuid;

  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                          ItemCategoryType subCategory) override;
  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType subCategory) override;
  bool ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                       ItemCategoryType subCategory) override;
  void UpdateWearableAssetColor() override;
  void ApplyRandomAssets(const CCAssetManagerBase& assetManager) override;
  void ResetCharacter() override;
  void SendAnalyticsEvents() override;
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  // Copies the thirteen sprites of the BabyBodyWear template templateGuid;
  // false (the figure unchanged) when it does not load.
  bool ApplyToddlerGarment(const std::string& templateGuid);
  void ApplyToddlerShoes(const FootWearAsset& asset);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Creators