#pragma once

namespace Game {

// Registers the character component types with the engine.
void RegisterCharacterComponents();

}  // namespace Game
