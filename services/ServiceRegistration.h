#pragma once
// The app services' component types, registered by name for scene files.
namespace Game::inline Services {
void RegisterServiceComponents();
}  // namespace Game::Services