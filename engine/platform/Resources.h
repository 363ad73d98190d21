#pragma once
// Packaged text resources: content/resources/<name>, the engine's equivalent of
// loading a text asset from a Resources folder by name.
#include <optional>
#include <string>

namespace engine {

namespace Resources {
// Tries `name` as given, then with ".txt" and ".json" appended. Nullopt when
// none exists; names that would leave the resources folder are refused.
std::optional<std::string> LoadText(const std::string& name);
}  // namespace Resources

}  // namespace engine
