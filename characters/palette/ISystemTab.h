#pragma once
// Which palette characters stand in a room and in which state, kept for
// every room of the app in one registry keyed by the room's scene id, plus
// the portal tabs of the characters travelling through a portal or the lift.
// The registry is read from "SystemTabs.json" at every play-room load and
// written back at every play-room unload:
//   {"<sceneId>": {"characters": {"<preferred guid>": {"pos", "CharacterState"}}},
//    "Portal": {"characters": {...}, "Objects": {...}}, ...}
// Whatever else the file holds (keys of a later version, entries this one
// cannot use) is kept and written back unchanged.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Characters {

class CharacterDatabase;
class PaletteObject;

class ISystemTab {
 public:
  static constexpr const char* SYSTEM_TABS_FILE = "SystemTabs.json";
  // The portal tab of every town but PetShop.
  static constexpr const char* PORTAL_KEY = "Portal";
  // The riders of the hospital's lift, apart from the plain portals'.
  static constexpr const char* LIFT_KEY = "Lift";
  // The portal tab of the PetShop town ("PetShop" + "Portal").
  static std::string PetShopPortalKey();

  ISystemTab() = default;
  // From a file member: its "characters" and "Objects" (empty when absent).
  // Entries under unsafe names are logged and left out of play, but kept.
  explicit ISystemTab(const nlohmann::json& data, const std::string& key = "");

  // The room the tab belongs to; set when the room asks for its tab.
  Core::InteractiveSystem* ISystem = nullptr;
  // Where ApplyPlacement gets its characters (the room's palette database).
  CharacterDatabase* database = nullptr;
  // Preferred GUID -> scene state ({} for a character not saved yet).
  nlohmann::json characters = nlohmann::json::object();
  // The portal object's hand-over record, for portal tabs.
  nlohmann::json portalObj = nlohmann::json::object();

  // --- the registry ---
  // Loads the registry from the file (a routine over frames).
  static engine::Routine Init();
  // Loads the registry at once.
  static void Reset();
  // The registered tab of the id, registered empty when new. An empty id
  // gives a new tab that is never registered (so never saved).
  static std::shared_ptr<ISystemTab> GetSystemTab(const std::string& sceneId);
  // The tab of the room's scene id, with ISystem set.
  static std::shared_ptr<ISystemTab> GetSystemTab(Core::InteractiveSystem* iSystem);
  // The character now belongs to newTab and leaves every other tab holding it.
  static void AddObjectTo(PaletteObject* paletteObject, ISystemTab* newTab);
  // The character leaves newTab.
  static void RemoveObjectFrom(PaletteObject* paletteObject, ISystemTab* newTab);
  // Writes the registry; no scene tab keeps a GUID that a portal tab holds.
  static bool SaveAll();
  // The registered tabs in order.
  static const std::vector<std::pair<std::string, std::shared_ptr<ISystemTab>>>& Registry();

  // --- this tab ---
  void RemoveObjectFrom(const std::vector<std::string>& preferredGuids);
  // Stores the character's current scene state here.
  void SaveObjectData(PaletteObject* paletteObject);
  // Places the tab's characters (and the portal tab's arrivals) in the room.
  std::vector<PaletteObject*> ApplyPlacement();
  void AddPortalObj(const nlohmann::json& node);
  bool Contains(const std::string& preferredGuid) const { return characters.contains(preferredGuid); }

 private:
  // The file's member for this tab as SaveAll writes it: what this version
  // does not use is written back as it was read.
  nlohmann::json SaveMember(bool portal) const;
  // Keys of the member this version does not read, and "characters" or
  // "Objects" when they are not objects.
  nlohmann::json unknown_ = nlohmann::json::object();
  // Characters under names no character can have (kept, never placed).
  nlohmann::json unusable_ = nlohmann::json::object();
  // The whole member when it was not an object; null otherwise.
  nlohmann::json notAnObject_;
  bool hadObjects_ = false;

  static void Replace(const nlohmann::json& root);
  static std::shared_ptr<ISystemTab> Find(const std::string& key);
};

}  // namespace Game::Characters