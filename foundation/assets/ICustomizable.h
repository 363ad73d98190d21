#pragma once
// A user-made asset (a custom character, a dressed mannequin, a painted cloth
// or hat, custom body wear): its record is one JSON file whose storage path
// is the asset's GUID wherever a GUID is expected.
#include <string>

#include <nlohmann/json.hpp>

namespace Game::inline Foundation {

struct CustomizableData {
  // GUID of the packaged template the asset was made from.
  std::string guid;
  // Storage path of the record (relative to the writable root, no extension).
  std::string path;
  // The object's own keys; the manager adds "PrefabGuid".
  nlohmann::json node = nlohmann::json::object();
};

class ICustomizable {
 public:
  virtual ~ICustomizable() = default;
  // The object picks its record path (a new one when it has none yet) and
  // builds its record.
  virtual CustomizableData GetCustomizableData() = 0;
  // Takes the record path as its customised GUID and restores itself.
  virtual void SetCustomizableData(const std::string& guid, const nlohmann::json& node) = 0;
};

}  // namespace Game::Foundation