#pragma once
// Fresh GUID texts for the storage paths of user-made assets.
#include <string>

namespace Game {

// 32 random lower-case hex digits in groups 8-4-4-4-12 (version 4).
std::string NewGuidText();

}  // namespace Game
