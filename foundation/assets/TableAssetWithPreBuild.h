#pragma once
// Base of the app's data assets (game data, the screen registry, the sound
// table, recipes, palettes, creator databases, the merge table...): a table
// authored as JSON under content/ and loaded by key or by GUID.
//
//   class RecipeTable : public TableAssetWithPreBuild {
//    public:
//     void FromJSON(const nlohmann::json& node) override { ... }
//   };
//   TableAssetWithPreBuild::RegisterLoader<RecipeTable>();   // once, at start-up
//   auto recipes = AssetLoader::LoadAssetByGUID<RecipeTable>(guid);
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneLoader.h"

namespace Game::inline Foundation {

class WorldAssetManager;

class TableAssetWithPreBuild : public engine::Asset {
 public:
  // Reads the table from its file; `source` names it in log lines.
  virtual void FromJSON(const nlohmann::json& /*node*/, const std::string& /*source*/) {}
  // Runs after FromJSON, once the whole table is in.
  virtual void OnAfterDeserialize() {}
  // The build step's hook for preparing exports; at run time it ends at once.
  virtual engine::Routine PreBuildForExport(WorldAssetManager* /*worldAssetManager*/) { co_return; }

  // Lets the asset layer load tables of type T by key. A file that is missing
  // or not JSON gives no table (logged by the content reader).
  template <class T>
  static void RegisterLoader() {
    engine::Assets::RegisterLoader<T>([](const std::string& key) -> std::shared_ptr<T> {
      nlohmann::json node = engine::SceneLoader::ReadContentJson(key);
      if (node.is_null()) return nullptr;
      auto table = std::make_shared<T>();
      try {
        table->FromJSON(node, key);
        table->OnAfterDeserialize();
      } catch (const std::exception& e) {
        engine::Log::Error("Table " + key + " could not be read: " + e.what());
        return nullptr;
      }
      return table;
    });
  }
};

}  // namespace Game::Foundation