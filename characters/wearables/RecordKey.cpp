/*
 * Looks a key up without throwing or copying: the result refers into the record, so it must not
 * outlive it.
 */
#include "characters/wearables/RecordKey.h"

namespace Game::inline Characters {

const nlohmann::json& RecordKey(const nlohmann::json& record, const char* key) {
  // Static, so the reference stays good after the call returns.
  static const nlohmann::json kMissing;
  if (!record.is_object()) return kMissing;
  auto it = record.find(key);
  return it == record.end() ? kMissing : *it;
}

}  // namespace Game::Characters
