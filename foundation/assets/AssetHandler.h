#pragma once
// A labelled list of catalogue entries (one per asset kind in a catalogue).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/AssetContainer.h"

namespace Game::inline Foundation {

struct AssetHandler {
  std::string type;
  std::vector<AssetContainer> assetContainers;
};

// The object templates' list; nothing added.
struct PrefabAssetHandler : AssetHandler {};

void to_json(nlohmann::json& j, const AssetHandler& h);
void from_json(const nlohmann::json& j, AssetHandler& h);

}  // namespace Game::Foundation