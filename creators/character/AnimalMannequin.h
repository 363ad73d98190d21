#pragma once
// The animal character's mannequin: one renderer per arm and per leg, ears,
// a horn and a tail, plain (ungraded) hair tinted with one colour. Its
// garments go into its own body-wear file "BodyWear/<guid>":
//   {"RHand", "LHand", "shirt", "Lower", "RLeg", "LLeg", "Drape": sprite
//    GUID or "none", "folded": the folded picture, "PrefabGuid",
//    "PreferredGuid"}
// Trousers take the drape off and a drape takes the trousers off.
#include <memory>
#include <string>

#include "creators/character/CharacterMannequin.h"
#include "creators/character/IMannequin.h"

namespace Game::inline Creators {

class HairAsset;

class AnimalMannequin : public IMannequin {
  ENGINE_COMPONENT(AnimalMannequin)
 public:
  static constexpr const char* kBodyWearPath = "BodyWear/";
  static constexpr size_t kMaxBodyWearBytes = 64 * 1024;
  static constexpr const char* kPartKeys[] = {"RHand", "LHand", "shirt", "Lower", "RLeg", "LLeg", "Drape"};

  AnimalMannequin() { characterType = CharacterType::AnimalAdult; }

  // --- authored ---
  Part rHandSwitchable, lHandSwitchable, shirtSwitchable, lowerBodySwitchable, drapeSwitchable, rLegSwitchable,
      lLegSwitchable, lShoe, rShoe, lSock, rSock, headWear, eyeWear, backHair, frontHair, eyeBallSwitchable,
      faceSwitchable, mouthSwitchable, noseSwitchable, beardSwitchable, eyebrowSwitchable, lEarSwitchable,
      rEarSwitchable, hornSwitchable, tailSwitchable;
  Part skinRenderers;

  // --- state ---
  std::string headWearGuid, eyeWearGuid, footWearGuid, backHairGuid, frontHairGuid, eyeGuid, faceGuid, mouthGuid,
      noseGuid, beardGuid, eyebrowGuid, earGuid, hornGuid, tailGuid;
  engine::Color hairColor = engine::Color::white(), skinColor = engine::Color::white();
  std::string bodyWearParameterValue;
  std::string bodyWearPrefabGuid;
  std::string bodyWearCustomizedGuid;

  const std::string& BodyWearPreferredGuid() const {
    return bodyWearCustomizedGuid.empty() ? bodyWearPrefabGuid : bodyWearCustomizedGuid;
  }
  nlohmann::json& BodyWearCustomizedData();
  // Whether the random look may give a beard.
  bool IsAdult() const { return characterType == CharacterType::Adult || characterType == CharacterType::AnimalAdult; }

  // --- IMannequin ---
  void Init() override;
  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                          ItemCategoryType subCategory) override;
  bool ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                       ItemCategoryType subCategory) override;
  void UpdateWearableAssetColor() override;
  void ApplyRandomAssets(const CCAssetManagerBase& assetManager) override;
  void SetMannequinData(const CCAssetManagerBase& assetManager) override;
  void ResetCharacter() override;
  void SendAnalyticsEvents() override;
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  void ApplyShirt(const ShirtAsset& asset);
  void ApplyPant(const PantAsset& asset);
  void ApplyDress(const DressUpAsset& asset);
  void ApplyDrapery(const SpriteItemAsset& asset);
  void ApplyHair(const HairAsset& asset);
  void ApplyFootWear(const FootWearAsset& asset);
  void ApplyHairColor(engine::Color c);
  void ApplySkinColor(engine::Color c);
  void GetBodyWearSprite(const char* key, const std::string& guid, Part& part);
  Part* PartOfKey(const std::string& key);
  void SaveCustomBodyWear();

  void SerializeFields(engine::Fields& f) override;

 private:
  void ReadBodyWear(const nlohmann::json& entry);
  void ShowShoes(const std::string& templateGuid);

  nlohmann::json bodyWearCustomizedData_;
};

}  // namespace Game::Creators