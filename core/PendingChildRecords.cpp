/*
 * Restores saved child records through a queue instead of by recursion. Add puts a holder's
 * records at the front, then either leaves them for the load to take one by one or drains the
 * queue itself. RestoreNext handles one record, and child lists added meanwhile join the same
 * queue.
 */
#include "core/PendingChildRecords.h"

#include <string>
#include <utility>
#include <vector>

#include "core/ChildRecords.h"
#include "core/IEntity.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

namespace Core {

namespace {
bool IsMemberOf(const nlohmann::json& owner, const nlohmann::json& value) {
  if (!owner.is_object()) return false;
  // Compares addresses, not contents: only a list that lies directly inside `owner` may share its
  // lifetime.
  for (const auto& member : owner)
    if (&member == &value) return true;
  return false;
}

void LogNotFound(const nlohmann::json& record) {
  const auto guid = record.is_object() ? record.value("guid", nlohmann::json()) : nlohmann::json();
  engine::Log::Warning((guid.is_string() ? guid.get<std::string>() : engine::JsonFile::Excerpt(guid)) + " Not Found");
}
}  // namespace

void PendingChildRecords::Add(IEntity* holder, const nlohmann::json& list) {
  if (!holder || !list.is_array() || list.empty()) return;
  std::shared_ptr<const nlohmann::json> kept;
  if (current && IsMemberOf(*current, list)) {
    // Points at the list but shares ownership with the record, so the JSON stays alive while
    // entries wait.
    kept = std::shared_ptr<const nlohmann::json>(current, &list);
  } else if (!pacing && !draining_) {
    // Restored before this call returns: the caller's list outlives it.
    kept = std::shared_ptr<const nlohmann::json>(std::shared_ptr<const nlohmann::json>(), &list);
  } else {
    kept = std::make_shared<const nlohmann::json>(list);
  }
  std::vector<Entry> entries;
  entries.reserve(list.size());
  for (const auto& element : *kept) entries.push_back({engine::Ref<IEntity>(holder), {kept, &element}});
  // Keeps the list's own order: with X waiting, adding a and b gives a, b, X.
  queue_.insert(queue_.begin(), entries.begin(), entries.end());
  if (pacing || draining_) return;
  // Add calls made during the loop see this flag, queue their records and return, leaving them to
  // this outermost loop.
  draining_ = true;
  while (!queue_.empty()) RestoreNext();
  draining_ = false;
}

bool PendingChildRecords::RestoreNext() {
  if (queue_.empty()) return false;
  Entry next = std::move(queue_.front());
  // Popped before the restore, because restoring may push new entries to the front.
  queue_.pop_front();
  IEntity* holder = next.holder.get();
  if (!holder) {
    engine::Log::Warning("A saved object's holder went away before it was restored; skipped");
    return false;
  }
  const size_t keptBefore = holder->keptChildRecords.size();
  auto outer = std::exchange(current, next.record);
  IObject* made = ChildRecords::RestoreOne(holder, *next.record);
  current = std::move(outer);
  // A record kept on the holder has said so already.
  IEntity* still = next.holder.get();
  if (!made && (!still || still->keptChildRecords.size() == keptBefore)) LogNotFound(*next.record);
  return made != nullptr;
}

}  // namespace Core
