/*
 * Turns merge-table JSON into a MergerScriptable and ties that reading into the asset layer.
 * RegisterLoader installs the by-key loader that ends in FromJSON, so it has to run before Default
 * asks for the packaged table. A bad row costs only itself, and both FromJSON and Default return a
 * table in every case, possibly an empty one.
 */
#include "core/MergerScriptable.h"

#include "foundation/assets/AssetLoader.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"

namespace Core {

namespace {
bool ReadKind(const nlohmann::json& v, ID::MergeID& out) {
  if (v.is_number_integer()) {
    out = static_cast<ID::MergeID>(v.get<int>());
    // A number passes only if ToString has a non-empty name for it. `out` is already written by
    // then, so the caller must discard it on false.
    return ToString(out)[0] != '\0';
  }
  if (v.is_string()) return TryParse(v.get<std::string>(), out);
  return false;
}
}  // namespace

std::shared_ptr<MergerScriptable> MergerScriptable::FromJSON(const nlohmann::json& node, const std::string& source) {
  auto table = std::make_shared<MergerScriptable>();
  if (!node.is_object()) {
    engine::Log::Error("Merge table " + source + " is not a JSON object; no merges");
    return table;
  }
  if (auto it = node.find("poofParticle"); it != node.end() && it->is_string()) table->poofParticle = *it;
  auto rows = node.find("mergerItems");
  if (rows == node.end() || !rows->is_array()) return table;
  int index = 0;
  for (const auto& row : *rows) {
    MergeItems item;
    const bool ok = row.is_object() && row.contains("A") && row.contains("B") && ReadKind(row["A"], item.A) &&
                    ReadKind(row["B"], item.B) && row.contains("path") && row["path"].is_string();
    if (ok) item.path = row["path"].get<std::string>();
    if (!ok || item.path.empty()) {
      engine::Log::Error("Merge table " + source + ": row " + std::to_string(index) + " skipped: " + row.dump());
    } else {
      table->mergerItems.push_back(item);
    }
    // Skipped rows count too, so the logged number is the row's zero-based place in the file.
    ++index;
  }
  return table;
}

void MergerScriptable::RegisterLoader() {
  engine::Assets::RegisterLoader<MergerScriptable>([](const std::string& key) -> std::shared_ptr<MergerScriptable> {
    nlohmann::json node = engine::SceneLoader::ReadContentJson(key);
    // Null makes the load yield no table, and Default then substitutes an empty one.
    if (node.is_null()) return nullptr;
    return FromJSON(node, key);
  });
  Game::AssetLoader::mergerTableField = [](engine::Fields& f, std::shared_ptr<MergerScriptable>& table) {
    f.asset("mergerTableAsset", table);
  };
}

std::shared_ptr<MergerScriptable> MergerScriptable::Default() {
  auto table = engine::Assets::Load<MergerScriptable>(kDefaultKey);
  return table ? table : std::make_shared<MergerScriptable>();
}

}  // namespace Core
