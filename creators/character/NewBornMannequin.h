#pragma once
// The new-born's mannequin, made only in the creator's new-born-only mode:
// a head with gradient front hair, eyes, brows, mouth, a hat, a pacifier and
// a suit (a NewBornBabyWear template whose shirt sprite shows on `cloth`).
// Its record is the room new-born's:
//   "wearables": {"headWear", "pacifier", "bodyWear" (the suit template)},
//   "skin": {"hairHandler": {"foreHair", "foreHairData", "color"},
//            "eyeHandler", "mouthHandler", "eyebrowHandler", "bodyColorHandler"},
//   "MannequinGuid".
#include "creators/character/CharacterMannequin.h"

namespace Game::inline Creators {

class NewBornDressAsset;

class NewBornMannequin : public CharacterMannequin {
  ENGINE_COMPONENT(NewBornMannequin)
 public:
  NewBornMannequin() { characterType = CharacterType::NewBorn; }

  // --- authored ---
  Part pacifier, cloth;
  // --- state ---
  std::string pacifierGuid;
  // The suit template.
  std::string bodyWearGuid;

  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                          ItemCategoryType subCategory) override;
  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType subCategory) override;
  bool ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                       ItemCategoryType subCategory) override;
  void ApplySleeveWing(ItemCategoryType, SleeveWing) override {}
  void UpdateWearableAssetColor() override;
  void ApplyRandomAssets(const CCAssetManagerBase& assetManager) override;
  void ResetCharacter() override;
  void SendAnalyticsEvents() override;
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  // The suit of the NewBornBabyWear template clothGuid; false (the suit
  // unchanged) when it does not load.
  bool ApplySuit(const std::string& clothGuid);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Creators