#include "creators/character/IMannequin.h"

#include <algorithm>
#include <cmath>

#include "app/assets/CustomAssetManager.h"
#include "app/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "engine/scene/Fields.h"

namespace Game {

namespace {
nlohmann::json ObjectOr(const nlohmann::json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && !it->is_null() ? *it : nlohmann::json::object();
}
}  // namespace

CustomizableData IMannequin::GetCustomizableData() {
  if (slotPath.empty()) slotPath = StorageManager::GetNewFileName(std::string(SlotFolder()) + "SLOT_", "");
  CustomizableData data;
  data.guid = prefabGuid;
  data.path = slotPath;
  data.node["wearables"] = wearables;
  data.node["skin"] = skin;
  data.node["MannequinGuid"] = mannequinGuid;
  WriteOwnKeys(data.node);
  return data;
}

void IMannequin::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  slotPath = guid;
  if (!node.is_object()) return;
  wearables = ObjectOr(node, "wearables");
  skin = ObjectOr(node, "skin");
  if (auto it = node.find("MannequinGuid"); it != node.end() && it->is_string()) mannequinGuid = *it;
  if (auto it = node.find("PrefabGuid"); it != node.end() && it->is_string()) prefabGuid = *it;
  ReadOwnKeys(node);
}

void IMannequin::ResetSlot() {
  if (slotPath.empty()) return;
  CustomAssetManager::DestroyCustomizable(slotPath);
  slotPath.clear();
}

void IMannequin::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("prefabGuid", prefabGuid);
  f("mannequinGuid", mannequinGuid);
  f("slotPath", slotPath);
  f("wearables", wearables);
  f("skin", skin);
}

void CharacterMannequin::SerializeFields(engine::Fields& f) {
  IMannequin::SerializeFields(f);
  f("characterName", characterName);
  f("characterHeight", characterHeight);
}

void CharacterMannequin::WriteOwnKeys(nlohmann::json& node) const {
  node["CharacterName"] = characterName;
  node["CharacterHeight"] = characterHeight;
}

void CharacterMannequin::ReadOwnKeys(const nlohmann::json& node) {
  if (auto it = node.find("CharacterName"); it != node.end() && it->is_string()) characterName = *it;
  if (auto it = node.find("CharacterHeight"); it != node.end() && it->is_number()) {
    const double h = it->get<double>();
    // Only the creator's own sizes; anything else a file holds is brought within them.
    characterHeight = std::isfinite(h) ? static_cast<float>(std::clamp<double>(h, CharacterBehaviour::kMinHeight,
                                                                               CharacterBehaviour::kMaxHeight))
                                       : 1.0f;
  }
}

void BabyMannequin::SerializeFields(engine::Fields& f) {
  IMannequin::SerializeFields(f);
  f("characterName", characterName);
}

void BabyMannequin::WriteOwnKeys(nlohmann::json& node) const { node["CharacterName"] = characterName; }

void BabyMannequin::ReadOwnKeys(const nlohmann::json& node) {
  if (auto it = node.find("CharacterName"); it != node.end() && it->is_string()) characterName = *it;
}

}  // namespace Game
