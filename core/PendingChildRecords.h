#pragma once
// The child records a room still has to restore. While the room file loads,
// holders only queue the records of their children here, and the load makes
// them one a frame like the room's own items, so a holder with many children
// never stalls a frame and a deep chain of holders never recurses. Outside a
// load the queue is emptied at once, still without recursion.
#include <deque>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace Core {

class IEntity;

class PendingChildRecords {
 public:
  // Queues the records of `list` for `holder`, ahead of what waits already,
  // so a holder's children follow it before anything queued earlier.
  // Restores them all now when no load is pacing them.
  void Add(IEntity* holder, const nlohmann::json& list);
  // Restores the next waiting record; false when it made no object.
  bool RestoreNext();
  bool Empty() const { return queue_.empty(); }
  void Clear() { queue_.clear(); }
  // Set by the room load while it paces the restore.
  bool pacing = false;
  // The record being applied by the load: lists inside it are kept by
  // reference instead of copied.
  std::shared_ptr<const nlohmann::json> current;

 private:
  struct Entry {
    engine::Ref<IEntity> holder;
    std::shared_ptr<const nlohmann::json> record;
  };
  std::deque<Entry> queue_;
  bool draining_ = false;
};

}  // namespace Core
