/*
 * Saves and restores the objects hanging under a holder. Write collects the records of the direct
 * children, and Restore queues a list with the room, while RestoreOne makes one object at once. A
 * record that makes no object is stored on its holder by Keep, and AppendKept and KeptOne bring it
 * back into later saves. Depth, counted by NestingOf, limits both directions.
 */
#include "core/ChildRecords.h"

#include <algorithm>
#include <string>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"

namespace Core {

namespace {
// On false, out keeps the value it had, which Attach relies on for its fallback. A missing or null
// key is silent; only a value of the wrong shape is logged.
bool ReadVector(const nlohmann::json& node, const char* key, engine::Vector3& out) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return false;
  try {
    out = it->get<engine::Vector3>();
    return true;
  } catch (const std::exception&) {
    engine::Log::Warning(std::string("Unreadable \"") + key + "\" in a child record");
    return false;
  }
}
}  // namespace

bool ChildRecords::IsSavedElsewhere(int kind) {
  return kind == ID::CHARACTER || kind == ID::BABY_CHARACTER || kind == ID::NEW_BORN_BABY_CHARACTER ||
         kind == ID::PETCHARACTER;
}

// Transforms without an IObject are passed through but not counted. A cup on a tray on a table,
// all three movable, gives 3 for the cup.
int ChildRecords::NestingOf(const engine::Transform* t) {
  int n = 0;
  for (; t; t = t->parent())
    if (t->gameObject()->GetComponent<IObject>()) ++n;
  return n;
}

namespace {
// False (logged) when records under `holder` would nest too deep.
bool WithinNesting(const engine::Transform* holder, const char* what) {
  // The holder's own depth is tested, so one at 15 may have children at 16, while one at 16 may
  // have none.
  if (!holder || ChildRecords::NestingOf(holder) < ChildRecords::kMaxNesting) return true;
  engine::Log::Warning(holder->gameObject()->GetName() + ": child records nested deeper than " +
                       std::to_string(ChildRecords::kMaxNesting) + " levels are not " + what);
  return false;
}
}  // namespace

nlohmann::json ChildRecords::Write(const engine::Transform* parent) {
  nlohmann::json children = nlohmann::json::array();
  // A refused holder still yields an empty array, and its kept records are left out as well.
  if (!parent || !WithinNesting(parent, "written")) return children;
  for (engine::Transform* child : parent->children()) {
    auto* o = child->gameObject()->GetComponent<IObject>();
    if (!o || !o->isActiveAndEnabled() || IsSavedElsewhere(o->id)) continue;
    nlohmann::json record = o->ToJSON(nullptr);
    if (record.is_null() || record.empty()) continue;
    children.push_back(std::move(record));
  }
  AppendKept(parent->gameObject()->GetComponent<IEntity>(), children);
  return children;
}

namespace {
// Serves log messages only. The test for an object comes first because value() throws on other
// JSON types, and a "guid" that is not text is shown as an excerpt.
std::string GuidOf(const nlohmann::json& record) {
  const auto guid = record.is_object() ? record.value("guid", nlohmann::json()) : nlohmann::json();
  return guid.is_string() ? guid.get<std::string>() : engine::JsonFile::Excerpt(guid);
}

// A kept record is written only while its holder sits no deeper than when it
// was read, so a save never nests deeper than the file it came from. It stays
// kept all the same and is written again once the holder is back.
bool Writable(const IEntity* holder, const IEntity::KeptChildRecord& kept) {
  // A record read with its holder at depth 2 is held back while the holder sits at 3, and is
  // written at 2 or less.
  if (ChildRecords::NestingOf(holder->transform()) <= kept.nesting) return true;
  engine::Log::Warning(holder->GetName() + ": " + GuidOf(kept.record) +
                       " is kept but not written while its holder sits deeper than when it was read");
  return false;
}
}  // namespace

void ChildRecords::Keep(IEntity* holder, const nlohmann::json& record, const std::string& slot) {
  if (!holder || !record.is_object()) return;
  // A single slot keeps one record: a second read of the holder replaces it.
  auto& all = holder->keptChildRecords;
  // Records without a slot belong to the "children" list, where many may stand side by side, so
  // they are not replaced.
  if (!slot.empty()) std::erase_if(all, [&](const auto& k) { return k.slot == slot; });
  // The holder's depth at this moment is stored, as Writable later compares against it.
  all.push_back({record, slot, NestingOf(holder->transform())});
  engine::Log::Warning(holder->GetName() + ": " + GuidOf(record) +
                       " Not Found; its record is kept and saved again as it was");
}

void ChildRecords::AppendKept(const IEntity* holder, nlohmann::json& list) {
  if (!holder || holder->keptChildRecords.empty() || !list.is_array()) return;
  // Records with a slot name are skipped, since KeptOne hands those out; listing them here would
  // save them twice.
  for (const auto& kept : holder->keptChildRecords)
    if (kept.slot.empty() && Writable(holder, kept)) list.push_back(kept.record);
}

// The returned pointer leads into the holder's own list, so use it before anything is added to or
// removed from that list. Calling this with an occupant changes the holder, even though it returns
// null.
const nlohmann::json* ChildRecords::KeptOne(IEntity* holder, const std::string& slot, const IEntity* occupant) {
  if (!holder || slot.empty()) return nullptr;
  auto& all = holder->keptChildRecords;
  auto kept = std::find_if(all.begin(), all.end(), [&](const auto& k) { return k.slot == slot; });
  if (kept == all.end()) return nullptr;
  if (occupant) {
    engine::Log::Info(holder->GetName() + ": " + occupant->GetName() + " takes its \"" + slot + "\" from " +
                      GuidOf(kept->record) + ", whose kept record is dropped");
    all.erase(kept);
    return nullptr;
  }
  // Null here can also mean that the record is held back for depth; it stays in the list.
  return Writable(holder, *kept) ? &kept->record : nullptr;
}

namespace {
InteractiveSystem* RoomToRestoreInto(IEntity* holder) {
  InteractiveSystem* room = holder->ISystem();
  if (!room) engine::Log::Warning(holder->GetName() + ": no room to restore its children into");
  return room;
}
}  // namespace

// Only a record for which the room makes no object is kept. One refused for depth, for a missing
// room or for not being an object returns null without being stored.
IObject* ChildRecords::RestoreOne(IEntity* holder, const nlohmann::json& record, const std::string& slot) {
  if (holder && !WithinNesting(holder->transform(), "restored")) return nullptr;
  InteractiveSystem* room = holder ? RoomToRestoreInto(holder) : nullptr;
  if (!room || !record.is_object()) return nullptr;
  IObject* o = room->GenerateIObject(record);
  if (!o) {
    Keep(holder, record, slot);
    return nullptr;
  }
  // Attaching comes before reading: the object's own children are checked for depth by walking up
  // the parents, and without its holder above it the count would be too small.
  holder->HandleEntityOnSceneLoad(o, record);
  o->FromJSON(record);
  return o;
}

void ChildRecords::Restore(IEntity* holder, const nlohmann::json& list) {
  if (!holder || !list.is_array() || !WithinNesting(holder->transform(), "restored")) return;
  // The records are only queued here, so the children need not exist when this returns.
  if (InteractiveSystem* room = RoomToRestoreInto(holder)) room->pendingChildRecords.Add(holder, list);
}

void ChildRecords::Attach(IEntity* holder, IObject* interactee, const nlohmann::json& node) {
  interactee->SetParent(holder, nullptr);
  // Read after parenting, this is the position that stays when neither key can be used.
  engine::Vector3 local = interactee->LocalPosition();
  engine::Vector3 world;
  if (node.is_object()) {
    // An unreadable "localPos" falls through to "pos". With an unrotated, unscaled holder at (2,
    // 0, 0), a "pos" of (5, 1, 0) becomes the local (3, 1, 0).
    if (!ReadVector(node, "localPos", local) && ReadVector(node, "pos", world))
      local = holder->transform()->InverseTransformPoint(world);
  }
  interactee->SetLocalPosition(local);
  // Taken after the move, so that it holds the final world position.
  interactee->ModifiedPlacedPosition = interactee->Position();
}

}  // namespace Core
