/*
 * Keeps the text of each logged warning in a set and logs a message only when its insertion adds
 * something new.
 */
#include "engine/anim/detail/AnimLog.h"

#include <unordered_set>

#include "engine/platform/Log.h"

namespace engine::anim_detail {

namespace {
std::unordered_set<std::string>& Seen() {
  static std::unordered_set<std::string> seen;
  return seen;
}
}  // namespace

void WarnOnce(const std::string& msg) {
  if (Seen().insert(msg).second) Log::Warning(msg);
}

void ClearWarnedOnce() { Seen().clear(); }

}  // namespace engine::anim_detail
