/*
 * Keeps scene names paired with their SceneInfo in a list that FromJSON fills and GetSceneInfo
 * searches in order. Loading drops entries without a name and repeated names, so the loaded keys
 * are nonempty and unique. GetSceneInfo returns a pointer into the list, which the next FromJSON
 * invalidates; SceneInfos returns copies.
 */
#include "foundation/data/SceneSelectonScriptable.h"

#include "engine/platform/Log.h"

namespace Game::inline Foundation {

const SceneInfo* SceneSelectonScriptable::GetSceneInfo(const std::string& sceneName) const {
  for (const auto& [name, info] : sceneDataDictionary)
    if (name == sceneName) return &info;
  engine::Log::Error("No Scene Info Found for " + sceneName);
  return nullptr;
}

std::vector<SceneInfo> SceneSelectonScriptable::SceneInfos() const {
  std::vector<SceneInfo> out;
  out.reserve(sceneDataDictionary.size());
  for (const auto& [name, info] : sceneDataDictionary) out.push_back(info);
  return out;
}

void SceneSelectonScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  sceneDataDictionary.clear();
  const auto it = node.is_object() ? node.find("sceneDataDictionary") : node.end();
  if (it == node.end() || !it->is_array()) {
    engine::Log::Warning("Scene selection table " + source + " has no \"sceneDataDictionary\" list");
    return;
  }
  for (const auto& e : *it) {
    // For an entry that is no object, name is just a placeholder; the is_object test below comes
    // first so that it is not used.
    auto name = e.is_object() ? e.find("sceneName") : e.end();
    if (!e.is_object() || name == e.end() || !name->is_string() || name->get<std::string>().empty()) {
      engine::Log::Warning("Scene selection table " + source + ": an entry without \"sceneName\" was skipped");
      continue;
    }
    const std::string key = name->get<std::string>();
    bool duplicate = false;
    // Names are compared exactly, so after "Clinic" a second "Clinic" is dropped but "clinic" is
    // kept.
    for (const auto& [n, info] : sceneDataDictionary) duplicate = duplicate || n == key;
    if (duplicate) {
      engine::Log::Warning("Scene selection table " + source + ": " + key + " is listed twice; the first stays");
      continue;
    }
    sceneDataDictionary.emplace_back(key, SceneInfo::FromJSON(e, source));
  }
}

}  // namespace Game::Foundation
