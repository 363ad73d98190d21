/*
 * Converts a labelled entry list to and from JSON; reading replaces the old list, and a missing or
 * non-array "assetContainers" leaves it empty.
 */
#include "foundation/assets/AssetHandler.h"

namespace Game::inline Foundation {

void to_json(nlohmann::json& j, const AssetHandler& h) {
  j = nlohmann::json{{"type", h.type}, {"assetContainers", h.assetContainers}};
}

void from_json(const nlohmann::json& j, AssetHandler& h) {
  h.type = j.value("type", std::string());
  h.assetContainers.clear();
  if (auto it = j.find("assetContainers"); it != j.end() && it->is_array())
    for (const auto& c : *it) h.assetContainers.push_back(c.get<AssetContainer>());
}

}  // namespace Game::Foundation
