#pragma once
// The pet creator's mannequin: a four-legged figure with a body, eight leg
// parts, ears, tail, face parts, a garment with three leg sleeves, four
// shoes and a collar (belt and pendant). It has no hair, skin colour, name
// or height. Its record (IMannequin.h) holds
//   "wearables": {"headWear", "eyeWear", "neckWear", "bodyWear", "Shoes"},
//   "skin": {"faceHandler", "eyeHandler", "mouthHandler", "noseHandler",
//            "tailHandler", "eyebrowHandler", "earHandler",
//            "bodyHandler": {"idle", "sit", eight leg keys}}
// and its body-wear file "BodyWear/<guid>" the keys "PetShirt", "PetDrape",
// "LeftFrontLegSleeve", "LeftBackLegSleeve", "RightFrontLegSleeve" and
// "PetFolded", which the room pet's garment of that template reads.
#include <memory>
#include <string>

#include "creators/character/CharacterMannequin.h"
#include "creators/character/IMannequin.h"

namespace engine {
class Transform;
}

namespace Game::inline Creators {

class PetBodyAsset;
class PetShirtAsset;
class PetFootWearAsset;
class PetNeckWearAsset;

class PetMannequin : public IMannequin {
  ENGINE_COMPONENT(PetMannequin)
 public:
  static constexpr const char* kBodyWearPath = "BodyWear/";
  static constexpr size_t kMaxBodyWearBytes = 64 * 1024;
  // The name of the collar picture placed under newNeckWearParent.
  static constexpr const char* kNeckWearPreviewName = "NeckWearPreview";

  PetMannequin() {
    characterType = CharacterType::Pet;
    characterHeight = 1;
  }

  // --- authored ---
  Part eyeBallSwitchable, faceSwitchable, mouthSwitchable, noseSwitchable, lEarSwitchable, rEarSwitchable,
      eyebrowSwitchable, leftFrontUpperLegSwitchable, leftFrontLowerLegSwitchable, rightFrontUpperLegSwitchable,
      rightFrontLowerLegSwitchable, leftBackUpperLegSwitchable, leftBackLowerLegSwitchable,
      rightBackUpperLegSwitchable, rightBackLowerLegSwitchable, bodySwitchable, tailSwitchable, headWear, eyeWear,
      neckWearBelt, neckWearPendent, shirtWear, drapeWear, neckWear, leftFrontSleeve, rightFrontSleeve,
      leftBackSleeve, rFrontShoe, rBackShoe, lFrontShoe, lBackShoe;
  engine::Ref<engine::SceneObject> newNeckWearParent;

  // --- state ---
  std::string headWearGuid, eyeWearGuid, neckWearGuid, bodyIdleGuid, bodySitGuid, tailGuid, lBackUpperGuid,
      lBackLowerGuid, rBackUpperGuid, rBackLowerGuid, lFrontUpperGuid, lFrontLowerGuid, rFrontUpperGuid,
      rFrontLowerGuid, eyeGuid, faceGuid, mouthGuid, noseGuid, earGuid, eyebrowGuid, footWearGuid;
  std::string bodyWearParameterValue;
  std::string bodyWearPrefabGuid;
  std::string bodyWearCustomizedGuid;

  const std::string& BodyWearPreferredGuid() const {
    return bodyWearCustomizedGuid.empty() ? bodyWearPrefabGuid : bodyWearCustomizedGuid;
  }
  nlohmann::json& BodyWearCustomizedData();
  // The collar picture shown while a collar is chosen (null when none).
  engine::SceneObject* NeckWearPreview() const;

  // --- IMannequin ---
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

  void ApplyBody(const PetBodyAsset& asset);
  void ApplyBodyWear(const PetShirtAsset& asset);
  void ApplyFootWear(const PetFootWearAsset& asset);
  void ApplyNeckWear(const PetNeckWearAsset& asset);
  void ApplyEars(const std::string& guid);
  // A garment part: "" changes nothing; else the file records it, "none"
  // empties the part and another GUID shows that sprite.
  void GetBodyWearSprite(const char* key, const std::string& guid, Part& part);
  void SaveCustomBodyWear();

  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowShoes(const std::string& templateGuid);
  void ShowCollar(const std::string& templateGuid);
  void ReadBodyWear(const nlohmann::json& entry);
  void ClearNeckWearPreview();

  nlohmann::json bodyWearCustomizedData_;
  engine::Ref<engine::SceneObject> neckWearPreview_;
};

}  // namespace Game::Creators