/*
 * Builds one SceneInfo from a JSON object by starting with the struct's defaults and overwriting
 * just the fields that the node supplies in a usable form. Enumeration values that do not parse
 * are logged with their key and source, while a wrongly typed id or flag is passed over silently.
 */
#include "foundation/data/SceneInfo.h"

#include "engine/platform/Log.h"

namespace Game::inline Foundation {

namespace {
template <class E>
void ReadEnum(const nlohmann::json& node, const char* key, E& out, const std::string& source) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return;
  // Parsed into a local first, so a failed TryParse cannot disturb the default in out. A number is
  // reported too, since names must be strings.
  E parsed{};
  if (it->is_string() && TryParse(it->get<std::string>(), parsed)) {
    out = parsed;
    return;
  }
  engine::Log::Warning("Scene info in " + source + ": \"" + key + "\" " + it->dump() + " is not a known name");
}
void ReadBool(const nlohmann::json& node, const char* key, bool& out) {
  if (auto it = node.find(key); it != node.end() && it->is_boolean()) out = it->get<bool>();
}
}  // namespace

SceneInfo SceneInfo::FromJSON(const nlohmann::json& node, const std::string& source) {
  SceneInfo info;
  if (!node.is_object()) return info;
  if (auto it = node.find("sceneID"); it != node.end() && it->is_string()) info.sceneID = it->get<std::string>();
  ReadEnum(node, "sceneType", info.sceneType, source);
  ReadEnum(node, "islandName", info.islandName, source);
  ReadEnum(node, "townName", info.townName, source);
  ReadBool(node, "createMode", info.createMode);
  ReadBool(node, "onlyPlayScene", info.onlyPlayScene);
  return info;
}

}  // namespace Game::Foundation
