#pragma once
// The new-born animal's mannequin: a baby's head with ears and a horn, plain
// (ungraded) back and front hair tinted with one colour, and a body sprite
// in place of a suit. Its record is the room's new-born animal's:
//   "wearables": {"headWear"},
//   "skin": {"hairHandler": {"backHair", "foreHair", "color"}, "eyeHandler",
//            "mouthHandler", "noseHandler", "faceHandler" (with colour),
//            "earHandler", "hornHandler", "eyebrowHandler",
//            "bodyHandler": {"body"}, "bodyColorHandler"},
//   "MannequinGuid".
#include <memory>
#include <string>

#include "creators/character/CharacterMannequin.h"
#include "creators/character/IMannequin.h"

namespace Game::inline Creators {

class HairAsset;

class AnimalNewBornMannequin : public IMannequin {
  ENGINE_COMPONENT(AnimalNewBornMannequin)
 public:
  AnimalNewBornMannequin() { characterType = CharacterType::AnimalNewBorn; }

  // --- authored ---
  Part backHair, frontHair, eyeBallSwitchable, faceSwitchable, mouthSwitchable, noseSwitchable, eyebrowSwitchable,
      bodySwitchable, lEarSwitchable, rEarSwitchable, hornSwitchable, headWear;
  Part skinRenderers;

  // --- state ---
  std::string backHairGuid, frontHairGuid, eyeGuid, faceGuid, mouthGuid, noseGuid, eyebrowGuid, bodyGuid,
      headWearGuid, earGuid, hornGuid;
  engine::Color hairColor = engine::Color::white(), skinColor = engine::Color::white();

  // --- IMannequin ---
  void Init() override;
  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                          ItemCategoryType subCategory) override;
  bool ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                       ItemCategoryType subCategory) override;
  void UpdateWearableAssetColor() override;
  void ApplyRandomAssets(const CCAssetManagerBase& assetManager) override;
  void ResetCharacter() override;
  void SendAnalyticsEvents() override;
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  void ApplyHair(const HairAsset& asset);
  void ApplyHairColor(engine::Color c);
  void ApplySkinColor(engine::Color c);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Creators
