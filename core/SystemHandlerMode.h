#pragma once

namespace Core {

// The mode a room is switching to (it changes at the start of a switch; the
// active handler changes at its end).
enum class SystemHandlerMode { Creator = 0, Gameplay = 1 };

}  // namespace Core
