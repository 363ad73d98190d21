#pragma once
// The human mannequin: the adult figure of the creator, dressed item by item
// and colour by colour, with a random look. It writes the mannequin record
// (IMannequin.h) and its own body-wear file "BodyWear/<guid>":
//   {"PreferredGuid": its own path, "PrefabGuid": the garment template,
//    "RUHand", "RLHand", "LUHand", "LLHand", "Shirt", "RULeg", "RLLeg",
//    "LULeg", "LLLeg", "Lower", "Drape", "Cape": sprite GUID or "none",
//    "Folded": the folded picture's GUID}
// which the room's outfit of that template reads. Each "part" below is the
// renderers that show one part (a pair of eyes is one part).
#include <memory>
#include <string>
#include <vector>

#include "characters/palette/ICardFigure.h"
#include "creators/character/IMannequin.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Creators {

class ShirtAsset;
class PantAsset;
class DressUpAsset;
class SpriteItemAsset;
class GradientColorAsset;
class FootWearAsset;

using Part = std::vector<engine::Ref<engine::SpriteRenderer>>;

class CharacterMannequin : public IMannequin, public ICardFigure {
  ENGINE_COMPONENT(CharacterMannequin)
 public:
  static constexpr const char* kBodyWearPath = "BodyWear/";
  // The part keys of the body-wear file, in the order a file is applied.
  static constexpr const char* kPartKeys[] = {"RUHand", "RLHand", "LUHand", "LLHand", "Shirt", "RULeg",
                                              "RLLeg",  "LULeg",  "LLLeg",  "Lower",  "Drape", "Cape"};
  // A body-wear file larger than this is not read.
  static constexpr size_t kMaxBodyWearBytes = 64 * 1024;

  // --- authored ---
  Part rUHandSwitchable, rLHandSwitchable, lUHandSwitchable, lLHandSwitchable, shirtSwitchable,
      lowerBodySwitchable, drapeSwitchable, rULegSwitchable, rLLegSwitchable, lULegSwitchable, lLLegSwitchable,
      capeSwitchable, lShoe, rShoe, lSock, rSock, headWear, eyeWear, neckWear, purseWear, tail, wing, backHair,
      frontHair, extensionHair, eyeBallSwitchable, faceSwitchable, mouthSwitchable, noseSwitchable,
      beardSwitchable, eyebrowSwitchable;
  Part skinRenderers;

  // --- state ---
  std::string headWearGuid, eyeWearGuid, footWearGuid, backHairGuid, frontHairGuid, extensionHairGuid, eyeGuid,
      faceGuid, mouthGuid, noseGuid, beardGuid, eyebrowGuid, neckWearGuid, wingGuid, purseWearGuid, tailGuid;
  engine::Color hairColor = engine::Color::white(), frontHairColor = engine::Color::white(),
                backHairColor = engine::Color::white(), skinColor = engine::Color::white();
  std::string bodyWearParameterValue;
  std::string bodyWearPrefabGuid;
  std::string bodyWearCustomizedGuid;
  // The room character a palette card copy shows.
  std::string CharacterReferenceGuid;

  const std::string& BodyWearPreferredGuid() const {
    return bodyWearCustomizedGuid.empty() ? bodyWearPrefabGuid : bodyWearCustomizedGuid;
  }
  // The body-wear file's object, made on first use.
  nlohmann::json& BodyWearCustomizedData();
  engine::BoxCollider2D* MainCollider() const;
  engine::Animator* animator() const;
  bool IsOverlapPoint(engine::Vector2 worldPoint) const;
  // The palette card's copy of a room adult: its sprites only (no colours),
  // from its worn garment, shoes, hat, glasses, hair and face.
  void ApplyAllCharacterData(CharacterBehaviour* character);

  // --- ICardFigure ---
  void ShowCharacter(CharacterBehaviour* character) override { ApplyAllCharacterData(character); }
  const std::string& ShownCharacter() const override { return CharacterReferenceGuid; }
  bool IsOnFigure(engine::Vector2 worldPoint) const override { return IsOverlapPoint(worldPoint); }

  // --- IMannequin ---
  void Init() override;
  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                          ItemCategoryType subCategory) override;
  bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType subCategory) override;
  bool ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                       ItemCategoryType subCategory) override;
  void ApplySleeveWing(ItemCategoryType category, SleeveWing wing) override;
  void UpdateWearableAssetColor() override;
  void ApplyRandomAssets(const CCAssetManagerBase& assetManager) override;
  void SetMannequinData(const CCAssetManagerBase& assetManager) override;
  void ResetCharacter() override;
  void SendAnalyticsEvents() override;
  CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const nlohmann::json& node) override;

  // --- single parts ---
  void ApplyFace(const std::string& guid);
  void ApplyEye(const std::string& guid);
  void ApplyEyebrow(const std::string& guid);
  void ApplyMouth(const std::string& guid);
  void ApplyNose(const std::string& guid);
  void ApplyBeard(const std::string& guid);
  void ApplyTail(const std::string& guid);
  void ApplyHeadWear(const std::string& guid);
  void ApplyEyeWear(const std::string& guid);
  void ApplyFootWear(const FootWearAsset& asset);
  void ApplyBodyWear(const DressUpAsset& asset);
  void ApplyShirt(const ShirtAsset& asset);
  void ApplyShirtSleeve(const ShirtAsset& asset);
  void ApplyPant(const PantAsset& asset);
  void ApplyPantSleeve(const PantAsset& asset);
  void ApplyDrape(const SpriteItemAsset& asset);
  void ApplyFrontHair(const SpriteItemAsset& asset);
  void ApplyBackHair(const SpriteItemAsset& asset);
  void ApplyExtensionHair(const SpriteItemAsset& asset);
  void ApplyFrontHairColor(const GradientColorAsset& asset);
  void ApplyBackHairColor(const GradientColorAsset& asset);
  void ApplyHairColor(engine::Color color);
  void ApplySkinColor(engine::Color color);
  void SetEyebrowColor(engine::Color color);
  void SetBeardColor(engine::Color color);

  // A garment part: "" changes nothing; else the file object records it,
  // "none" empties the part and another GUID shows that sprite.
  void GetBodyWearSprite(const char* key, const std::string& guid, Part& part);
  // Writes the body-wear file (a new path on the first save).
  void SaveCustomBodyWear();
  // The renderers of a part key, or null.
  Part* PartOfKey(const std::string& key);

  void SerializeFields(engine::Fields& f) override;

  // The sprite of a catalogue GUID; null for "", "none" or an unknown GUID.
  static std::shared_ptr<engine::Sprite> GetSprite(const std::string& guid);
  // The picture of the wearable template a GUID names; null likewise.
  static std::shared_ptr<engine::Sprite> GetTemplateSprite(const std::string& guid);
  static void Show(Part& part, std::shared_ptr<engine::Sprite> sprite);
  static void Tint(Part& part, engine::Color c);
  static std::shared_ptr<engine::Sprite> SpriteOf(const Part& part);
  static engine::Color ColorOf(const Part& part);
  // A skin part's record: its sprite shown (and tinted by its "color"), its
  // GUID kept in `stored`.
  static void ReadSkinPart(const nlohmann::json& entry, const char* key, Part& part, std::string& stored);
  // A stored body-wear file read as untrusted: only "BodyWear/" files of
  // safe names, at most kMaxBodyWearBytes, a broken one set aside. Its JSON
  // object, or null; `owner` names the reader in the log.
  static nlohmann::json ReadBodyWearFile(const std::string& path, const char* owner);

 protected:
  // The little ones' colours (toddlers, new-borns): eyebrows, front hair and
  // skin only, from the face, body or front-hair lists.
  bool ApplyLittleOnesColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                 ItemCategoryType subCategory);
  void UpdateLittleOnesAssetColor();
  void PlayAnimation(ItemCategoryType category);
  nlohmann::json HairMaterialRecord(const Part& part) const;
  void ReadHairMaterial(const nlohmann::json& node, Part& part);

 private:
  void SetHairMaterial(Part& part, const SpriteItemAsset& asset);
  void ReadBodyWear(const nlohmann::json& entry);
  void ReadShoes(const nlohmann::json& entry);

  nlohmann::json bodyWearCustomizedData_;
};

}  // namespace Game::Creators