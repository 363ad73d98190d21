#include "characters/palette/ISystemTab.h"

#include <algorithm>

#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/TownNames.h"
#include "foundation/storage/StorageManager.h"
#include "characters/PaletteObject.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/CharacterFile.h"
#include "characters/palette/Portal.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

namespace Game::inline Characters {

namespace {
const char* const kCharacters = "characters";
const char* const kObjects = "Objects";

using TabList = std::vector<std::pair<std::string, std::shared_ptr<ISystemTab>>>;

TabList& Tabs() {
  static TabList tabs;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    // A fresh world (an app restart in tests) starts without tabs.
    engine::World::Get().AddResetHook([] { Tabs().clear(); });
  }
  return tabs;
}

// The file's entries under names no tab can take; written back unchanged.
nlohmann::json& Unread() {
  static nlohmann::json unread = nlohmann::json::object();
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::World::Get().AddResetHook([] { unread = nlohmann::json::object(); });
  }
  return unread;
}

bool IsPortalKey(const std::string& key) {
  return key == ISystemTab::PORTAL_KEY || key == ISystemTab::PetShopPortalKey() || key == ISystemTab::LIFT_KEY;
}

// An already-present palette object with this key (a chair restores a
// new-born with the room), so the tab does not make a second one.
PaletteObject* FindInRoom(Core::InteractiveSystem* room, const std::string& key) {
  if (!room) return nullptr;
  for (const auto& [k, e] : room->iEntities) {
    auto* o = dynamic_cast<PaletteObject*>(e);
    if (o && o->isActiveAndEnabled() && o->PreferredGuid() == key) return o;
  }
  return nullptr;
}
}  // namespace

std::string ISystemTab::PetShopPortalKey() { return ToString(TownNames::PetShop) + PORTAL_KEY; }

ISystemTab::ISystemTab(const nlohmann::json& data, const std::string& key) {
  const std::string where = key.empty() ? std::string(SYSTEM_TABS_FILE) : std::string(SYSTEM_TABS_FILE) + " (" + key + ")";
  if (!data.is_object()) {
    engine::Log::Warning(where + ": the tab is not an object; it starts empty");
    if (!data.is_null()) notAnObject_ = data;
    return;
  }
  for (const auto& [k, v] : data.items())
    if (k != kCharacters && k != kObjects) unknown_[k] = v;
  if (auto it = data.find(kCharacters); it != data.end()) {
    if (!it->is_object()) {
      engine::Log::Warning(where + ": \"characters\" is not an object; the tab starts empty");
      unknown_[kCharacters] = *it;
    } else {
      for (const auto& [guid, state] : it->items()) {
        if (!StorageManager::IsSafeName(guid)) {
          engine::Log::Warning(where + ": skipped the character \"" + engine::JsonFile::Excerpt(guid, 120) + "\"");
          unusable_[guid] = state;
          continue;
        }
        characters[guid] = state;
      }
    }
  }
  if (auto it = data.find(kObjects); it != data.end()) {
    if (it->is_object()) {
      portalObj = *it;
      hadObjects_ = true;
    } else {
      unknown_[kObjects] = *it;
    }
  }
}

nlohmann::json ISystemTab::SaveMember(bool portal) const {
  // A member that was not an object stays as it was until the tab holds something.
  if (!notAnObject_.is_null() && characters.empty() && portalObj.empty()) return notAnObject_;
  nlohmann::json member = unknown_;
  if (!characters.empty() || !unusable_.empty() || !member.contains(kCharacters)) {
    nlohmann::json all = characters;
    for (const auto& [guid, state] : unusable_.items()) all[guid] = state;
    member[kCharacters] = std::move(all);
  }
  if (portal || hadObjects_ || !portalObj.empty()) member[kObjects] = portalObj;
  return member;
}

const std::vector<std::pair<std::string, std::shared_ptr<ISystemTab>>>& ISystemTab::Registry() { return Tabs(); }

void ISystemTab::Replace(const nlohmann::json& root) {
  TabList fresh;
  Unread() = nlohmann::json::object();
  for (const auto& [key, member] : root.items()) {
    // Tab keys are scene ids, which name the room files too.
    if (!StorageManager::IsSafeName(key)) {
      engine::Log::Warning(std::string(SYSTEM_TABS_FILE) + ": skipped the tab \"" + engine::JsonFile::Excerpt(key, 120) +
                           "\"");
      Unread()[key] = member;
      continue;
    }
    fresh.emplace_back(key, std::make_shared<ISystemTab>(member, key));
  }
  Tabs() = std::move(fresh);
}

engine::Routine ISystemTab::Init() {
  auto root = std::make_shared<nlohmann::json>();
  co_await CharacterFile::Read(SYSTEM_TABS_FILE, CharacterFile::Shape::object, root.get());
  Replace(*root);
}

void ISystemTab::Reset() {
  Tabs().clear();
  Replace(CharacterFile::ReadNow(SYSTEM_TABS_FILE, CharacterFile::Shape::object));
}

std::shared_ptr<ISystemTab> ISystemTab::Find(const std::string& key) {
  for (auto& [k, tab] : Tabs())
    if (k == key) return tab;
  return nullptr;
}

std::shared_ptr<ISystemTab> ISystemTab::GetSystemTab(const std::string& sceneId) {
  if (sceneId.empty()) return std::make_shared<ISystemTab>();
  if (auto tab = Find(sceneId)) return tab;
  if (!StorageManager::IsSafeName(sceneId)) {
    engine::Log::Warning("Room \"" + sceneId + "\" has no usable scene id; its tab is not kept");
    return std::make_shared<ISystemTab>();
  }
  auto tab = std::make_shared<ISystemTab>();
  Tabs().emplace_back(sceneId, tab);
  return tab;
}

std::shared_ptr<ISystemTab> ISystemTab::GetSystemTab(Core::InteractiveSystem* iSystem) {
  auto tab = GetSystemTab(iSystem ? iSystem->sceneId : std::string());
  tab->ISystem = iSystem;
  return tab;
}

void ISystemTab::AddObjectTo(PaletteObject* paletteObject, ISystemTab* newTab) {
  if (!newTab || !paletteObject) return;
  const std::string guid = paletteObject->PreferredGuid();
  if (!StorageManager::IsSafeName(guid)) return;
  newTab->characters[guid] = nlohmann::json::object();
  // One character stands in one place: it leaves every other tab that lists
  // it, so a file that somehow lists it twice cannot bring it back in a
  // second room later.
  for (auto& [key, tab] : Tabs()) {
    if (tab.get() == newTab || !tab->characters.contains(guid)) continue;
    tab->characters.erase(guid);
    engine::Log::Info("Removed character " + paletteObject->GetName() + " from " + key);
  }
}

void ISystemTab::RemoveObjectFrom(PaletteObject* paletteObject, ISystemTab* newTab) {
  if (newTab && paletteObject) newTab->characters.erase(paletteObject->PreferredGuid());
}

void ISystemTab::RemoveObjectFrom(const std::vector<std::string>& preferredGuids) {
  for (const std::string& g : preferredGuids) characters.erase(g);
}

void ISystemTab::SaveObjectData(PaletteObject* paletteObject) {
  const std::string guid = CharacterFile::KeyOf(paletteObject, "its place in the tab");
  if (guid.empty()) return;
  characters[guid] = paletteObject->GetSceneStateData();
}

void ISystemTab::AddPortalObj(const nlohmann::json& node) {
  portalObj = node.is_object() ? node : nlohmann::json::object();
}

std::vector<PaletteObject*> ISystemTab::ApplyPlacement() {
  std::vector<PaletteObject*> placed;
  if (!ISystem) return placed;
  if (!database) {
    engine::Log::Warning("The tab of " + ISystem->sceneId + " has no character database; nothing is placed");
    return placed;
  }
  for (const auto& [guid, state] : characters.items()) {
    if (PaletteObject* present = FindInRoom(ISystem, guid)) {
      placed.push_back(present);
      continue;
    }
    PaletteObject* o = database->GetCharacterByGuid<PaletteObject>(guid);
    // Logged by the database; the entry stays for a later version that has it.
    if (!o) continue;
    o->transform()->SetParent(ISystem->transform(), true);
    o->gameObject()->SetActive(true);
    if (!database->JoinRoom(o, ISystem)) continue;
    o->SetSceneStateData(state);
    placed.push_back(o);
  }
  // Each portal of the room brings out the travellers of its own tab (the
  // lift's riders do not come out of the plain portal, nor the other way);
  // a room without portal leaves them waiting in the portal tab.
  const bool petShop = PP_JSONHelper::GetTownName(ISystem->_configData) == TownNames::PetShop;
  std::vector<std::string> done;
  for (Portal* portal : ISystem->GetComponentsInChildren<Portal>()) {
    std::string portalKey = portal->portalKey;
    if (portalKey == PORTAL_KEY && petShop) portalKey = PetShopPortalKey();
    if (std::find(done.begin(), done.end(), portalKey) != done.end()) continue;
    done.push_back(portalKey);
    std::shared_ptr<ISystemTab> portalTab = Find(portalKey);
    if (!portalTab) continue;
    portal->LoadFromJson(portalTab->portalObj);
    // Copied: arrivals leave the portal tab as they join the room.
    const nlohmann::json arrivals = portalTab->characters;
    for (const auto& [guid, state] : arrivals.items()) {
      // One that the room's own tab placed too has travelled: it comes out
      // of the portal like the others, and is listed once.
      PaletteObject* o = FindInRoom(ISystem, guid);
      if (!o) {
        o = database->GetCharacterByGuid<PaletteObject>(guid);
        if (!o) continue;
        o->transform()->SetParent(ISystem->transform(), true);
        o->gameObject()->SetActive(true);
        if (!database->JoinRoom(o, ISystem)) continue;
      }
      portal->PortalOut(o, state);
      if (std::find(placed.begin(), placed.end(), o) == placed.end()) placed.push_back(o);
    }
  }
  return placed;
}

bool ISystemTab::SaveAll() {
  // A character that came out of a portal and stands in a room too is kept
  // in the portal tab only, so it is never made twice.
  for (auto& [key, tab] : Tabs()) {
    if (IsPortalKey(key)) continue;
    std::vector<std::string> shared;
    for (const std::string& portalKey : {std::string(PORTAL_KEY), PetShopPortalKey(), std::string(LIFT_KEY)}) {
      auto portal = Find(portalKey);
      if (!portal) continue;
      for (const auto& [guid, state] : tab->characters.items())
        if (portal->characters.contains(guid)) shared.push_back(guid);
    }
    for (const std::string& guid : shared) {
      if (tab->characters.erase(guid)) engine::Log::Info("Removed character " + guid + " from " + key);
    }
  }
  // Entries no tab could be made of go back as they were read.
  nlohmann::json root = Unread();
  for (auto& [key, tab] : Tabs()) root[key] = tab->SaveMember(IsPortalKey(key));
  return StorageManager::Write(SYSTEM_TABS_FILE, root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Game::Characters