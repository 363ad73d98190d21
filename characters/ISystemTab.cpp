/*
 * Reads one room's tab out of the shared tabs file, places its characters in the room and writes
 * the tab back. GetSystemTab loads the document, FromDocument filters the room's entry, and
 * ApplyPlacement then finds or makes each character, for which iSystem must be set while database
 * may be null. SaveObjectData and RemoveObjectFrom change only the map in memory, so nothing
 * reaches the file until Save.
 */
#include "characters/ISystemTab.h"

#include "app/storage/StorageManager.h"
#include "characters/CharacterDatabase.h"
#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace Game {

namespace {
const char* const kCharacters = "characters";
const char* const kPortals = "portals";

// An already-present palette object with this key (a chair restores a
// new-born with the room), so the tab does not make a second one.
PaletteObject* FindInRoom(Core::InteractiveSystem* room, const std::string& key) {
  if (!room) return nullptr;
  for (const auto& [k, e] : room->iEntities) {
    auto* o = dynamic_cast<PaletteObject*>(e);
    // An inactive or disabled object does not count as present, so the tab makes a fresh one for
    // its key.
    if (o && o->isActiveAndEnabled() && o->PreferredGuid() == key) return o;
  }
  return nullptr;
}
}  // namespace

std::unique_ptr<ISystemTab> ISystemTab::GetSystemTab(Core::InteractiveSystem* iSystem) {
  if (!iSystem) return nullptr;
  if (!StorageManager::IsSafeName(iSystem->sceneId)) {
    engine::Log::Warning("Room \"" + iSystem->sceneId + "\" has no usable scene id; it gets no character tab");
    return nullptr;
  }
  const nlohmann::json tabs = StorageManager::ReadJsonNow(SYSTEM_TABS_FILE, nlohmann::json::object());
  // Kept aside, not replaced by the next save: the other rooms' tabs may still be in it.
  if (!tabs.is_object()) StorageManager::MoveAside(SYSTEM_TABS_FILE);
  std::unique_ptr<ISystemTab> tab = FromDocument(tabs, iSystem->sceneId);
  tab->iSystem = iSystem;
  return tab;
}

// Bad input gives a smaller tab, never null. With two saved characters of which one has an unsafe
// key, the tab holds the other one; a missing room gives an empty tab.
std::unique_ptr<ISystemTab> ISystemTab::FromDocument(const nlohmann::json& tabs, const std::string& sceneId) {
  auto tab = std::make_unique<ISystemTab>();
  tab->sceneId = sceneId;
  if (!tabs.is_object()) {
    engine::Log::Warning(std::string(SYSTEM_TABS_FILE) + " is not an object; no saved tabs");
    return tab;
  }
  auto entry = tabs.find(sceneId);
  if (entry == tabs.end()) return tab;
  if (!entry->is_object()) {
    engine::Log::Warning(std::string(SYSTEM_TABS_FILE) + ": the tab of " + sceneId + " is not an object");
    return tab;
  }
  if (auto chars = entry->find(kCharacters); chars != entry->end() && chars->is_object()) {
    for (const auto& [key, state] : chars->items()) {
      if (!StorageManager::IsSafeName(key)) {
        engine::Log::Warning(std::string(SYSTEM_TABS_FILE) + ": skipped the character \"" + key + "\" of " + sceneId);
        continue;
      }
      tab->characters[key] = state;
    }
  }
  if (auto portals = entry->find(kPortals); portals != entry->end() && portals->is_object()) tab->portals = *portals;
  return tab;
}

std::vector<PaletteObject*> ISystemTab::ApplyPlacement() {
  std::vector<PaletteObject*> placed;
  if (!iSystem) return placed;
  for (const auto& [key, state] : characters) {
    // An object already in the room is reported as placed, but the saved state is not applied to
    // it.
    if (PaletteObject* present = FindInRoom(iSystem, key)) {
      placed.push_back(present);
      continue;
    }
    PaletteObject* o = database ? database->MakeCharacter(key) : CharacterDatabase::InstantiateAsset(key);
    if (!o) {
      // The entry is left in the map, so the next Save writes it back and a later placement can
      // try again.
      engine::Log::Warning("Character " + key + " of " + sceneId + " could not be made; it stays in the tab");
      continue;
    }
    o->transform()->SetParent(iSystem->transform(), true);
    o->gameObject()->SetActive(true);
    o->SetISystem(iSystem);
    // The state goes in last, once the object has its parent, is active and knows its room.
    o->SetSceneStateData(state);
    placed.push_back(o);
  }
  return placed;
}

void ISystemTab::SaveObjectData(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  const std::string key = paletteObject->PreferredGuid();
  if (!StorageManager::IsSafeName(key)) {
    engine::Log::Warning(paletteObject->GetName() + " has no usable GUID; it is not kept in the tab");
    return;
  }
  characters[key] = paletteObject->GetSceneStateData();
}

void ISystemTab::RemoveObjectFrom(const std::vector<std::string>& preferredGuids) {
  for (const std::string& g : preferredGuids) characters.erase(g);
}

nlohmann::json ISystemTab::ToJSON() const {
  nlohmann::json chars = nlohmann::json::object();
  for (const auto& [key, state] : characters) chars[key] = state;
  return nlohmann::json{{kCharacters, chars}, {kPortals, portals}};
}

bool ISystemTab::Save() const {
  if (!StorageManager::IsSafeName(sceneId)) return false;
  // Read again at each save, because other rooms may have written their tabs since this one was
  // loaded; only the entry of sceneId is replaced.
  nlohmann::json tabs = StorageManager::ReadJsonNow(SYSTEM_TABS_FILE, nlohmann::json::object());
  if (!tabs.is_object()) {
    engine::Log::Warning(std::string(SYSTEM_TABS_FILE) + " is not an object; starting it again");
    StorageManager::MoveAside(SYSTEM_TABS_FILE);
    tabs = nlohmann::json::object();
  }
  tabs[sceneId] = ToJSON();
  return StorageManager::Write(SYSTEM_TABS_FILE, tabs.dump());
}

}  // namespace Game
