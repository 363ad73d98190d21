#pragma once
// The merge table, authored as JSON:
//   {"mergerItems": [{"A": "BREAD", "B": "CHEESE", "path": "prefabs/x.json"}],
//    "poofParticle": "prefabs/poof.json"}
// Merge kinds are written by name (numbers are read too). Rows are kept in
// file order, which is their priority.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MergeItems.h"
#include "engine/scene/Asset.h"

namespace Core {

class MergerScriptable : public engine::Asset {
 public:
  // Where the packaged table lives until the asset catalogues serve it.
  static constexpr const char* kDefaultKey = "tables/MergerScriptable.json";

  std::vector<MergeItems> mergerItems;
  // Prefab played on every merge; empty for none.
  std::string poofParticle;

  // Rows with an unknown kind or no path are logged and left out.
  static std::shared_ptr<MergerScriptable> FromJSON(const nlohmann::json& node, const std::string& source);
  // The packaged table (cached by the asset layer); an empty table when missing.
  static std::shared_ptr<MergerScriptable> Default();
  // Lets the asset layer load tables by key, and the asset loader read its
  // authored table (called once at start-up).
  static void RegisterLoader();
};

}  // namespace Core
