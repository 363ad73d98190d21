/*
 * Resolves the table keys of the game data into loaded assets. FromJSON passes each key to
 * LoadKey, which asks the asset layer for the type wanted; an absent key leaves that pointer null
 * and the others are still read.
 */
#include "foundation/data/GameSceneDataScriptable.h"

#include "engine/scene/SceneLoader.h"
#include "foundation/data/HoverDataScriptable.h"
#include "foundation/data/TownSelectorScriptable.h"

namespace Game::inline Foundation {

namespace {
template <class T>
std::shared_ptr<T> LoadKey(const nlohmann::json& node, const char* key) {
  auto it = node.find(key);
  // The type test comes before get, which throws on anything but text.
  if (it == node.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
  return engine::Assets::Load<T>(it->get<std::string>());
}
}  // namespace

void GameSceneDataScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning("Game data " + source + " is not an object");
    return;
  }
  sceneSelectionDataAndroid = LoadKey<SceneSelectonScriptable>(node, "sceneSelectionDataAndroid");
  sceneSelectionDataIOS = LoadKey<SceneSelectonScriptable>(node, "sceneSelectionDataIOS");
  hoverDataScriptable = LoadKey<HoverDataScriptable>(node, "hoverDataScriptable");
  townSelectorScriptable = LoadKey<TownSelectorScriptable>(node, "townSelectorScriptable");
  vfx_germs = LoadKey<engine::Prefab>(node, "vfx_germs");
  if (auto it = node.find("thoughtBubbleData"); it != node.end() && it->is_string()) thoughtBubbleData = it->get<std::string>();
  // Only the table behind CurrentSceneSelectionData is reported when null; the other pointers can
  // be null without a warning from here.
  if (!sceneSelectionDataAndroid) engine::Log::Warning("Game data " + source + " has no scene selection table");
}

}  // namespace Game::Foundation
