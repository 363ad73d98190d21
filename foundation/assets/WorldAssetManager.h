#pragma once
// A bundle's catalogue: a data asset named like its bundle
// (content/bundles/<bundle>/<bundle>.json) listing the bundle's assets by
// kind, each with its GUID and path:
//   {"prefabHandler": {"type": "Prefab", "assetContainers": [{"name", "guid", "path"}]},
//    "sceneHandler": {...}, "spriteHandler": {...}, "soundHandler": {...},
//    "miscHandler": {...}}   (misc may be absent)
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/AssetHandler.h"
#include "engine/scene/Asset.h"

namespace Game::inline Foundation {

class WorldAssetManager : public engine::Asset {
 public:
  PrefabAssetHandler prefabHandler;
  AssetHandler sceneHandler;
  AssetHandler spriteHandler;
  AssetHandler soundHandler;
  std::optional<AssetHandler> miscHandler;

  // Every entry, handler by handler (prefabs, scenes, sprites, sounds, misc),
  // each list in its own order.
  std::vector<AssetContainer> AllAssetContainers() const;
  // GUID -> path. A GUID listed twice (or an empty one) keeps its first entry
  // and logs "Duplicate key : <guid>".
  std::unordered_map<std::string, std::string> GetGuidToPathLookDictionary() const;

  // Handlers of the wrong shape are logged and left empty.
  static std::shared_ptr<WorldAssetManager> FromJSON(const nlohmann::json& node, const std::string& source);
  // Lets the asset layer load catalogues by key (idempotent).
  static void RegisterLoader();
};

}  // namespace Game::Foundation