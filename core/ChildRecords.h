#pragma once
// The "children" part of a holder's saved record: the records of the movable
// objects hanging directly under it, and their re-creation at load. Shared by
// every entity that keeps objects on or in itself.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Transform;
}

namespace Core {

class IEntity;
class IObject;

struct ChildRecords {
  // Holders inside holders, counted from the room: records nested deeper are
  // neither written nor restored (logged), so a save always reads back.
  static constexpr int kMaxNesting = 16;
  // Movable objects from `t` up to the room, `t`'s own included.
  static int NestingOf(const engine::Transform* t);

  // Characters, babies and pets keep their state in the character files.
  static bool IsSavedElsewhere(int kind);
  // Records of the active movable objects directly under `parent`, in child
  // order, then the records its entity keeps (AppendKept); characters and
  // objects that write no record are left out.
  static nlohmann::json Write(const engine::Transform* parent);
  // Re-creates each record of `list` in the holder's room, attaches it with
  // the holder's HandleEntityOnSceneLoad and lets it read its own keys. A
  // record whose GUID finds nothing is kept on the holder (Keep).
  // While the room file loads they come one a frame (PendingChildRecords).
  static void Restore(IEntity* holder, const nlohmann::json& list);
  // One record the same way, read from the single slot `slot` ("child",
  // "stacked child", ...) or, without one, from "children"; null when it made
  // nothing. A record whose GUID finds nothing is then kept on the holder.
  static IObject* RestoreOne(IEntity* holder, const nlohmann::json& record, const std::string& slot = {});
  // Keeps `record`, which made nothing, on `holder` as read, so the holder's
  // saves write it again (logged: "<guid> Not Found; its record is kept ...").
  static void Keep(IEntity* holder, const nlohmann::json& record, const std::string& slot = {});
  // Appends the "children" records `holder` keeps to its `list`, those it
  // kept while sitting no deeper than now, so a save never nests deeper than
  // the file it read.
  static void AppendKept(const IEntity* holder, nlohmann::json& list);
  // The record `holder` keeps in its single slot `slot` while the slot is
  // empty (`occupant` null), else null. A real occupant takes the slot for
  // good: the kept record is dropped then (logged once).
  static const nlohmann::json* KeptOne(IEntity* holder, const std::string& slot, const IEntity* occupant);
  // Parents a restored object to `holder` and places it from "localPos", or
  // else from "pos" turned into the holder's space.
  static void Attach(IEntity* holder, IObject* interactee, const nlohmann::json& node);
};

}  // namespace Core
