/*
 * Maps the kinds of object to their names and back, and turns a kind and a number into a storage
 * path. NextFreePath probes the disk with the paths PathFor builds, while Sanitise judges the text
 * alone and does not ask whether the file exists.
 */
#include "creators/object/EntityType.h"

#include <system_error>

namespace Game::inline Creators {

const char* EntityTypeName(EntityType type) {
  switch (type) {
    case EntityType::Hat: return "Hat";
    case EntityType::Purse: return "Purse";
    case EntityType::Jewellery: return "Jewellery";
    case EntityType::Shirt: return "Shirt";
    default: return "None";
  }
}

EntityType ParseEntityType(const std::string& name) {
  if (name == "Hat") return EntityType::Hat;
  if (name == "Purse") return EntityType::Purse;
  if (name == "Jewellery") return EntityType::Jewellery;
  if (name == "Shirt") return EntityType::Shirt;
  return EntityType::None;
}

std::string CustomObjectPaths::PathFor(EntityType type, int n) {
  const std::string kind = EntityTypeName(type);
  return kRoot + kind + "/" + kind + "_" + std::to_string(n);
}

// With Hat_0, Hat_1 and Hat_3 stored there are three rounds: n goes to 1, then to 2, and stays
// there because Hat_2 is missing. The path is not reserved, so a second call before the file is
// written gives the same one.
std::string CustomObjectPaths::NextFreePath(const std::filesystem::path& storageRoot, EntityType type) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = storageRoot / kRoot / EntityTypeName(type);
  int n = 0;
  if (fs::is_directory(folder, ec)) {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      if (fs::is_regular_file(storageRoot / PathFor(type, n), ec)) ++n;
    }
  }
  return PathFor(type, n);
}

std::optional<std::string> CustomObjectPaths::Sanitise(const std::string& path) {
  const std::string root = kRoot;
  // The root by itself is refused too, since a path has to name something below it.
  if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0) return std::nullopt;
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return std::nullopt;
  const std::filesystem::path p(path);
  if (p.is_absolute()) return std::nullopt;
  // Whole components are compared, so a name like "a..b" passes while "Hat/../x" does not.
  for (const auto& part : p)
    if (part == ".." || part == ".") return std::nullopt;
  return path;
}

}  // namespace Game::Creators
