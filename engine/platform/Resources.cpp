/*
 * Finds a packaged text by name under the content folder, once the name has passed the check that
 * it stays inside.
 */
#include "engine/platform/Resources.h"

#include <filesystem>

#include "engine/platform/FileUtil.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& name) {
  if (name.empty()) return std::nullopt;
  const std::string root = (std::filesystem::path(Paths::contentDir()) / "resources").string();
  if (name.find('\0') != std::string::npos || std::filesystem::path(name).is_absolute() ||
      !FileUtil::IsInside(root, name)) {
    Log::Warning("Resources: refusing '" + name + "' (outside the resources folder)");
    return std::nullopt;
  }
  // The bare name comes first, so an exact file wins: "intro" tries "intro", then "intro.txt",
  // then "intro.json".
  for (const char* ext : {"", ".txt", ".json"}) {
    const std::string path = (std::filesystem::path(root) / (name + ext)).string();
    if (auto text = FileUtil::ReadFile(path)) return text;
  }
  return std::nullopt;
}

}  // namespace engine
