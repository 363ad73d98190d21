#pragma once
// The mannequins of the character creator: the figure a character or pet is
// dressed on in a creator slot. Each is a user-made asset whose record is
// the slot file ("CustomCharacters/SLOT_3" and the like):
//   {"wearables": {...}, "skin": {...}, "MannequinGuid": ...,
//    "CharacterName": ... (character, baby), "CharacterHeight": ... (character),
//    "PrefabGuid": ... (added when the slot is saved)}
// In the record a part never chosen is JSON null and "none" is an explicit
// empty choice; colours are "RRGGBBAA" texts. The "wearables" and "skin"
// shapes are those of the room character's records, so the character a slot
// names as "PrefabGuid" reads the same file in the rooms.
// Reopening a slot goes through AssetLoader::LoadMannequinByGuid(slot path).
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/assets/ICustomizable.h"
#include "characters/CharacterType.h"
#include "creators/character/ItemCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Signal.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Game::inline Creators {

class CCAssetManagerBase;
class WearableAsset;

enum class SleeveWing : int { Both = 0, Left = 1, Right = 2 };

class IMannequin : public engine::Component, public ICustomizable {
 public:
  static constexpr const char* kCustomCharacterPath = "CustomCharacters/";
  static constexpr std::array<const char*, 25> GirlNames = {
      "Emma", "Olivia", "Sophia", "Charlotte", "Grace", "Aria",  "Lyra",  "Lara",   "Clara",
      "Isolde", "Ava", "Mia",    "Harper",    "Nova",  "Quinn", "Raven", "Zara",   "Freya",
      "Astrid", "Veda", "Lily",  "Hazel",     "Aurora", "Ivy",  "Skye"};

  // --- authored ---
  CharacterType characterType = CharacterType::Adult;
  std::string mannequinGuid;
  std::string prefabGuid;

  // --- state ---
  nlohmann::json characterCustomizedData = nlohmann::json::object();
  SleeveWing shirtSleeveWing = SleeveWing::Both;
  SleeveWing pantSleeveWing = SleeveWing::Both;
  float characterHeight = 1.0f;
  engine::Signal<float> onHeightChanged;
  engine::Signal<const std::string&> onNameChanged;

  // The slot file's storage path; the mannequin's identity.
  const std::string& CustomizedGuid() const { return customizedGuid_; }
  void SetCustomizedGuid(std::string guid) { customizedGuid_ = std::move(guid); }
  // CustomizedGuid when set, else prefabGuid.
  const std::string& PreferredGuid() const { return customizedGuid_.empty() ? prefabGuid : customizedGuid_; }
  const std::string& CharacterName() const { return characterName_; }

  virtual void Init() {}
  // True when the category was handled.
  virtual bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                  ItemCategoryType subCategory) = 0;
  virtual bool ApplyWearableAsset(const std::shared_ptr<WearableAsset>& /*asset*/, ItemCategoryType /*subCategory*/) {
    return false;
  }
  virtual bool ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                               ItemCategoryType subCategory) = 0;
  virtual void ApplySleeveWing(ItemCategoryType /*category*/, SleeveWing /*wing*/) {}
  // Publishes the figure's colours to the item cells.
  virtual void UpdateWearableAssetColor() = 0;
  virtual void ApplyRandomAssets(const CCAssetManagerBase& assetManager) = 0;
  // Copies the manager's mannequin and character template GUIDs.
  virtual void SetMannequinData(const CCAssetManagerBase& assetManager);
  // Deletes the slot's files.
  virtual void ResetCharacter() = 0;
  virtual void SendAnalyticsEvents() = 0;

  void SetCharacterHeight(float value);
  void SetCharacterName(const std::string& newName);
  // Where the creator shows this figure: x and y by kind, z from newPosition.
  engine::Vector3 PositionAfterSettingOffset(engine::Vector3 newPosition, float scaleFactor) const;

  // A fresh GUID in its 36-character hyphenated lower-case form.
  static std::string NewGuidText();
  // A GUID node: null for an empty GUID, else {key: guid}.
  static nlohmann::json GuidNode(const std::string& guid, const char* key = "guid");
  // The text under key ("" when absent or not text).
  static std::string TextOf(const nlohmann::json& node, const char* key);

  void SerializeFields(engine::Fields& f) override;

 protected:
  // Sends one creator analytics parameter, its value suffixed with this
  // figure's kind ("Blue" -> "Blue_Adult").
  void SendCreatorEvent(const char* param, const std::string& value) const;

  std::string customizedGuid_;
  std::string characterName_;
};

}  // namespace Game::Creators