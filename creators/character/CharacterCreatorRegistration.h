#pragma once
// The character creator's component types.
namespace Game {
void RegisterCharacterCreatorComponents();
}  // namespace Game
