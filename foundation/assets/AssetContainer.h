#pragma once
// One catalogue entry: an asset's name, its 32-hex-digit GUID and the path it
// is stored under in its bundle (a key relative to content/, with extension).
#include <string>

#include <nlohmann/json.hpp>

namespace Game::inline Foundation {

struct AssetContainer {
  std::string name;
  std::string guid;
  std::string path;
};

void to_json(nlohmann::json& j, const AssetContainer& c);
void from_json(const nlohmann::json& j, AssetContainer& c);

}  // namespace Game::Foundation