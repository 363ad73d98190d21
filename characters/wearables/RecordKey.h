#pragma once
// The value under a key of a wear or skin record, or a null node when the
// record is not an object or lacks the key (which the handlers read as
// "keep what you have").
#include <nlohmann/json.hpp>

namespace Game::inline Characters {

const nlohmann::json& RecordKey(const nlohmann::json& record, const char* key);

}  // namespace Game::Characters