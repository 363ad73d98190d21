/*
 * Writes authored key and text pairs into a scene configuration, and converts single pairs to and
 * from JSON.
 */
#include "foundation/config/JsonParameter.h"

#include "engine/platform/Log.h"

namespace Game::inline Foundation {

nlohmann::json& JsonParameter::GenerateJSON(const std::vector<JsonParameter>& jsonParameters, nlohmann::json& node) {
  if (!node.is_object()) {
    if (!node.is_null()) engine::Log::Warning("JsonParameter: the configuration is not an object; starting a new one");
    node = nlohmann::json::object();
  }
  // Keys the list does not mention keep their values in node.
  for (const JsonParameter& p : jsonParameters) node[p.Key] = p.Value;
  return node;
}

nlohmann::json JsonParameter::GenerateJSON(const std::vector<JsonParameter>& jsonParameters) {
  nlohmann::json node = nlohmann::json::object();
  GenerateJSON(jsonParameters, node);
  return node;
}

void to_json(nlohmann::json& j, const JsonParameter& p) { j = nlohmann::json{{"Key", p.Key}, {"Value", p.Value}}; }

void from_json(const nlohmann::json& j, JsonParameter& p) {
  // The default covers a missing key only: value() throws when j is not an object or the entry is
  // not text.
  p.Key = j.value("Key", std::string());
  p.Value = j.value("Value", std::string());
}

}  // namespace Game::Foundation
