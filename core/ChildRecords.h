#pragma once
// The "children" part of a holder's saved record: the records of the movable
// objects hanging directly under it, and their re-creation at load. Shared by
// every entity that keeps objects on or in itself.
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
  // order; characters and objects that write no record are left out.
  static nlohmann::json Write(const engine::Transform* parent);
  // Re-creates each record of `list` in the holder's room, attaches it with
  // the holder's HandleEntityOnSceneLoad and lets it read its own keys. A
  // record whose GUID finds nothing is logged ("<guid> Not Found") and skipped.
  // While the room file loads they come one a frame (PendingChildRecords).
  static void Restore(IEntity* holder, const nlohmann::json& list);
  // One record the same way; null (unlogged) when its GUID finds nothing.
  static IObject* RestoreOne(IEntity* holder, const nlohmann::json& record);
  // Parents a restored object to `holder` and places it from "localPos", or
  // else from "pos" turned into the holder's space.
  static void Attach(IEntity* holder, IObject* interactee, const nlohmann::json& node);
};

}  // namespace Core
