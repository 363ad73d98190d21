/*
 * Keeps one slot's item and loads the authored default only when it is first needed. Saving and
 * the generic load both call EnsureDefault before they look at current, and SetPending is the one
 * way a template enters the slot here.
 */
#include "characters/wearables/wear/WearableHandler.h"

#include "engine/scene/Fields.h"

namespace Game::inline Characters {

nlohmann::json WearableHandler::ToJSON() {
  // Without this, a slot saved before set-up would write "none" in place of its default.
  EnsureDefault();
  IOSimple* item = current.get();
  return nlohmann::json{{"guid", item ? item->PreferredGuid() : std::string("none")}};
}

void WearableHandler::SerializeFields(engine::Fields& f) { f("current", defaultGuid); }

bool WearableHandler::ReadGuid(const nlohmann::json& record, std::string& guid) {
  if (!record.is_object()) return false;
  auto it = record.find("guid");
  if (it == record.end() || !it->is_string()) return false;
  guid = it->get<std::string>();
  return true;
}

bool WearableHandler::Holds(const std::string& guid) const {
  const IOSimple* item = current.get();
  return item && (item->PrefabGuid() == guid || (!item->CustomizedGuid().empty() && item->CustomizedGuid() == guid));
}

void WearableHandler::EnsureDefault() {
  if (defaultLoaded_) return;
  // Set before the load, so a default that resolves to nothing is not looked up again.
  defaultLoaded_ = true;
  if (current || defaultGuid.empty() || defaultGuid == "none") return;
  SetPending(LoadItem<IOSimple>(defaultGuid));
}

void WearableHandler::SetPending(IOSimple* item) {
  // Whatever comes now replaces the default, which then never loads.
  defaultLoaded_ = true;
  current = item;
  pending_ = item != nullptr;
}

}  // namespace Game::Characters
