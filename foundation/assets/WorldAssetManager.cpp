/*
 * Turns a bundle's catalogue JSON into one handler per kind of asset, then flattens the handlers
 * into a single list or a GUID lookup. The registered loader reads the content file by key and
 * passes the result to FromJSON. The lookup walks the flattened list, so handler order decides
 * which of two equal GUIDs wins. Both queries build a new container on each call.
 */
#include "foundation/assets/WorldAssetManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneLoader.h"

namespace Game::inline Foundation {

std::vector<AssetContainer> WorldAssetManager::AllAssetContainers() const {
  std::vector<AssetContainer> all;
  // The cast gives the braced list a single pointer type, since prefabHandler is declared with a
  // type of its own.
  for (const AssetHandler* h : {static_cast<const AssetHandler*>(&prefabHandler), &sceneHandler, &spriteHandler,
                                &soundHandler, miscHandler ? &*miscHandler : nullptr}) {
    if (!h) continue;
    all.insert(all.end(), h->assetContainers.begin(), h->assetContainers.end());
  }
  return all;
}

std::unordered_map<std::string, std::string> WorldAssetManager::GetGuidToPathLookDictionary() const {
  std::unordered_map<std::string, std::string> table;
  for (const AssetContainer& c : AllAssetContainers()) {
    // An empty GUID stops before emplace and is not stored; for a repeated one emplace leaves the
    // earlier path in place.
    if (c.guid.empty() || !table.emplace(c.guid, c.path).second) engine::Log::Warning("Duplicate key : " + c.guid);
  }
  return table;
}

std::shared_ptr<WorldAssetManager> WorldAssetManager::FromJSON(const nlohmann::json& node, const std::string& source) {
  auto m = std::make_shared<WorldAssetManager>();
  if (!node.is_object()) {
    engine::Log::Error("Catalogue " + source + " is not an object");
    return m;
  }
  auto read = [&](const char* key, AssetHandler& into) {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return false;
    try {
      into = it->get<AssetHandler>();
      return true;
    } catch (const std::exception& e) {
      engine::Log::Error("Catalogue " + source + ": " + key + " unreadable (" + e.what() + ")");
      into = AssetHandler{};
      return false;
    }
  };
  read("prefabHandler", m->prefabHandler);
  read("sceneHandler", m->sceneHandler);
  read("spriteHandler", m->spriteHandler);
  read("soundHandler", m->soundHandler);
  // Read into a local first, so miscHandler stays unset when the section is absent or unreadable
  // and AllAssetContainers skips it.
  AssetHandler misc;
  if (read("miscHandler", misc)) m->miscHandler = std::move(misc);
  return m;
}

void WorldAssetManager::RegisterLoader() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Assets::RegisterLoader<WorldAssetManager>(
      [](const std::string& key) -> std::shared_ptr<WorldAssetManager> {
        nlohmann::json node = engine::SceneLoader::ReadContentJson(key);
        if (node.is_null()) return nullptr;
        return FromJSON(node, key);
      });
}

}  // namespace Game::Foundation
