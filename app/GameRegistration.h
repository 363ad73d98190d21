#pragma once
// The game's component types, registered by name for scene files.
namespace game {
void RegisterGameComponents();
}  // namespace game
