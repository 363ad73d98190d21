#pragma once
// The "children" part of a record whose entities are fixed parts of their
// owner (a group's pieces, a cart's seat, a bowl's parts): one element per
// entity in order, null where an entity writes nothing, read back by the
// same position so a part that writes nothing never shifts the others.
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IEntity.h"

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Objects {

struct PositionalRecords {
  using Entities = std::vector<engine::Ref<Core::IEntity>>;
  static constexpr const char* kKey = "children";

  // One element per entity; a missing entity or one that writes nothing
  // leaves a null.
  static nlohmann::json Write(const Entities& entities);
  // Each element of `node`'s "children" for the entity at its index, which
  // joins `room` first; nulls are not read, elements past the end are skipped.
  static void Restore(const Entities& entities, const nlohmann::json& node, Core::InteractiveSystem* room);
};

}  // namespace Game::Objects