#pragma once
// Warnings the animator repeats every frame (a missing state, an unknown
// parameter) are worth one line, not sixty a second.
#include <string>

namespace engine::anim_detail {

// Logs the message as a warning unless the same text was logged since the last world reset.
void WarnOnce(const std::string& msg);
void ClearWarnedOnce();

}  // namespace engine::anim_detail
