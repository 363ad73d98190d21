/*
 * Converts a catalogue entry to and from a JSON object; a missing key reads as "", while a value
 * that is not text throws.
 */
#include "foundation/assets/AssetContainer.h"

namespace Game::inline Foundation {

void to_json(nlohmann::json& j, const AssetContainer& c) {
  j = nlohmann::json{{"name", c.name}, {"guid", c.guid}, {"path", c.path}};
}

void from_json(const nlohmann::json& j, AssetContainer& c) {
  c.name = j.value("name", std::string());
  c.guid = j.value("guid", std::string());
  c.path = j.value("path", std::string());
}

}  // namespace Game::Foundation
