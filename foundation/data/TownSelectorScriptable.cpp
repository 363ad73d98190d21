/*
 * Builds the custom town's building records from JSON and loads their sprites as it reads.
 * ReadBuilding serves both the list and the tutorial entries; list entries must name a scene
 * because Find matches on it, while tutorial entries are stored without that check. Find returns a
 * pointer into buildingData, so it lasts only until that list changes.
 */
#include "foundation/data/TownSelectorScriptable.h"

#include "engine/render/Sprite.h"

namespace Game::inline Foundation {

namespace {
std::shared_ptr<engine::Sprite> LoadSprite(const nlohmann::json& node, const char* key) {
  auto it = node.find(key);
  // A key that is missing, not a string or empty gives null without attempting a load.
  if (it == node.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
  return engine::Assets::Load<engine::Sprite>(it->get<std::string>());
}

BuildingData ReadBuilding(const nlohmann::json& node, const std::string& source) {
  BuildingData b;
  // The default record has an empty scene name, which makes the list loop in FromJSON skip an
  // entry that is no object.
  if (!node.is_object()) return b;
  b.sprite = LoadSprite(node, "sprite");
  if (auto it = node.find("sceneName"); it != node.end() && it->is_string()) b.sceneName = it->get<std::string>();
  // TryParse comes last in the chain, so the warning is logged just for a string it rejects. A
  // missing or non-string value keeps the default without a message.
  if (auto it = node.find("islandName"); it != node.end() && it->is_string() && !TryParse(it->get<std::string>(), b.islandName))
    engine::Log::Warning("Town data " + source + ": unknown island " + it->get<std::string>());
  if (auto it = node.find("townNames"); it != node.end() && it->is_string() && !TryParse(it->get<std::string>(), b.townNames))
    engine::Log::Warning("Town data " + source + ": unknown town " + it->get<std::string>());
  return b;
}
}  // namespace

const BuildingData* TownSelectorScriptable::Find(const std::string& sceneName) const {
  for (const BuildingData& b : buildingData)
    if (b.sceneName == sceneName) return &b;
  return nullptr;
}

void TownSelectorScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  buildingData.clear();
  if (!node.is_object()) {
    engine::Log::Warning("Town data " + source + " is not an object");
    return;
  }
  if (auto it = node.find("buildingData"); it != node.end() && it->is_array()) {
    for (const auto& e : *it) {
      BuildingData b = ReadBuilding(e, source);
      // A building without a scene could never be matched to a slot's entry.
      if (b.sceneName.empty()) engine::Log::Warning("Town data " + source + ": a building without \"sceneName\" was skipped");
      else buildingData.push_back(std::move(b));
    }
  }
  // A key that is present replaces the whole record, so fields left out of the new node go back to
  // their defaults.
  if (auto it = node.find("tutorialBuildingData"); it != node.end()) tutorialBuildingData = ReadBuilding(*it, source);
  if (auto it = node.find("tutorialGardenData"); it != node.end()) tutorialGardenData = ReadBuilding(*it, source);
  if (auto it = node.find("tutorialModernHomeData"); it != node.end()) tutorialModernHomeData = ReadBuilding(*it, source);
  defaultSlotSprite = LoadSprite(node, "defaultSlotSprite");
}

}  // namespace Game::Foundation
