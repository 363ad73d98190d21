#pragma once
// The palette's page for one room: which palette characters stand in that
// room and their scene states ({"pos", "CharacterState"}), keyed by preferred
// GUID. All rooms' tabs live in "SystemTabs.json" under the writable root:
//   {"<sceneId>": {"characters": {"<guid>": {...}}, "portals": {...}}, ...}
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Core {
class InteractiveSystem;
}

namespace Game {

class CharacterDatabase;
class PaletteObject;

class ISystemTab {
 public:
  static constexpr const char* SYSTEM_TABS_FILE = "SystemTabs.json";

  std::string sceneId;
  // Preferred GUID -> scene state, in key order.
  std::map<std::string, nlohmann::json> characters;
  // Kept as read and written back; the portals fill it in.
  nlohmann::json portals = nlohmann::json::object();
  // The room and database ApplyPlacement works with.
  Core::InteractiveSystem* iSystem = nullptr;
  CharacterDatabase* database = nullptr;

  // The tab of the room's scene id from the tabs file (an empty tab when
  // there is none). Null, logged, when the room has no usable scene id.
  static std::unique_ptr<ISystemTab> GetSystemTab(Core::InteractiveSystem* iSystem);
  // The same from a parsed tabs document (entries under unsafe names skipped).
  static std::unique_ptr<ISystemTab> FromDocument(const nlohmann::json& tabs, const std::string& sceneId);

  // Places every character of the tab in the room; returns what was placed.
  std::vector<PaletteObject*> ApplyPlacement();
  void SaveObjectData(PaletteObject* paletteObject);
  void RemoveObjectFrom(const std::vector<std::string>& preferredGuids);
  bool Contains(const std::string& preferredGuid) const { return characters.count(preferredGuid) > 0; }

  nlohmann::json ToJSON() const;
  // Writes this tab into the tabs file, keeping the other rooms' tabs.
  bool Save() const;
};

}  // namespace Game
