#pragma once
// The kinds of object the object creator designs, and where a designed
// object is stored: "ObjectCreator/<Kind>/<Kind>_<n>" under the writable
// storage root, with no extension. The path is also the object's GUID.
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/config/EntityType.h"

namespace Game::inline Creators {

// "Hat", "Purse", "Jewellery", "Shirt"; "None" for None.
const char* EntityTypeName(EntityType type);
// The kind a configuration names; None for anything else.
EntityType ParseEntityType(const std::string& name);

struct CustomObjectPaths {
  static constexpr const char* kRoot = "ObjectCreator/";

  // "ObjectCreator/<Kind>/<Kind>_<n>".
  static std::string PathFor(EntityType type, int n);
  // The lowest n whose file is missing from <storageRoot>/ObjectCreator/<Kind>,
  // counting once per file the folder holds (so n stays within the files
  // there); the path of that n.
  static std::string NextFreePath(const std::filesystem::path& storageRoot, EntityType type);
  // A relative path a record or a configuration names, kept only when it
  // stays under "ObjectCreator/" (no "..", no absolute path, no
  // backslash); otherwise nothing.
  static std::optional<std::string> Sanitise(const std::string& path);
};

}  // namespace Game::inline Creators
