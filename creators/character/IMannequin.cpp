/*
 * Holds what all mannequins share: creating a slot identity, storing name and height, and
 * converting between GUID texts and record nodes. The setters store a value first and then raise
 * its signal, so a listener that reads the figure already sees the new value. GuidNode writes
 * nodes that TextOf can read back, null ones included.
 */
#include "creators/character/IMannequin.h"

#include "foundation/assets/CustomAssetManager.h"
#include "foundation/storage/StorageManager.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CreatorAnalytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

std::string IMannequin::NewGuidText() {
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) s += '-';
    int v = engine::Random::Range(0, 16);
    if (i == 12) v = 4;
    // Digit 12 is fixed to 4 and digit 16 keeps only two random bits, the marks of a version 4
    // GUID. A draw of 13 gives 8 + (13 & 3) = 9, so this digit is 8, 9, a or b.
    if (i == 16) v = 8 + (v & 3);
    s += hex[v];
  }
  return s;
}

void IMannequin::SetMannequinData(const CCAssetManagerBase& assetManager) {
  mannequinGuid = assetManager.mannequinGuid;
  prefabGuid = assetManager.basePrefabGuid;
}

void IMannequin::SetCharacterHeight(float value) {
  characterHeight = value;
  onHeightChanged.Invoke(value);
}

void IMannequin::SetCharacterName(const std::string& newName) {
  characterName_ = newName;
  onNameChanged.Invoke(characterName_);
}

engine::Vector3 IMannequin::PositionAfterSettingOffset(engine::Vector3 newPosition, float /*scaleFactor*/) const {
  switch (characterType) {
    case CharacterType::Toddler: return {-0.24f, 2, newPosition.z};
    case CharacterType::NewBorn:
    case CharacterType::AnimalNewBorn: return {0, 2.6f, newPosition.z};
    case CharacterType::Pet: return {0.04f, 0.88f, newPosition.z};
    default: return {0, 2.17f, newPosition.z};
  }
}

nlohmann::json IMannequin::GuidNode(const std::string& guid, const char* key) {
  // "none" is not empty and is kept as text, so an explicit empty choice stays distinct from a
  // part never chosen.
  if (guid.empty()) return nullptr;
  return nlohmann::json{{key, guid}};
}

std::string IMannequin::TextOf(const nlohmann::json& node, const char* key) {
  if (!node.is_object()) return {};
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void IMannequin::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  int type = static_cast<int>(characterType);
  f("characterType", type);
  // Copied back after the call, so a number that f puts into type reaches the enum.
  characterType = static_cast<CharacterType>(type);
  f("mannequinGuid", mannequinGuid);
  f("prefabGuid", prefabGuid);
  f("customizedGuid", customizedGuid_);
  f("characterName", characterName_);
  f("characterHeight", characterHeight);
}

void IMannequin::SendCreatorEvent(const char* param, const std::string& value) const {
  AnalyticsManager::Builder(CreatorAnalytics::kCharacterCreatorEvent)
      .Add(param, value + "_" + CreatorAnalytics::TypeName(characterType))
      .Send();
}

}  // namespace Game::Creators
