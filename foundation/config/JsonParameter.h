#pragma once
// One key and text value of a scene configuration, authored on openers; a
// list of them becomes configuration entries.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::inline Foundation {

struct JsonParameter {
  std::string Key;
  std::string Value;

  // Sets node[Key] = Value (as text) for each parameter in order, so a later
  // pair with the same key wins. A null node becomes a new object first.
  static nlohmann::json& GenerateJSON(const std::vector<JsonParameter>& jsonParameters, nlohmann::json& node);
  static nlohmann::json GenerateJSON(const std::vector<JsonParameter>& jsonParameters);
};

// Authored as {"Key": "...", "Value": "..."}.
void to_json(nlohmann::json& j, const JsonParameter& p);
void from_json(const nlohmann::json& j, JsonParameter& p);

}  // namespace Game::Foundation