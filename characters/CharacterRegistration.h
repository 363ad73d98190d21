#pragma once

namespace Game::inline Characters {

// Registers the character component types with the engine.
void RegisterCharacterComponents();

}  // namespace Game::Characters