#pragma once
// The app services' component types, registered by name for scene files.
namespace Game {
void RegisterServiceComponents();
}  // namespace Game
