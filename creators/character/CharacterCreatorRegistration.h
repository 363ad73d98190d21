#pragma once
// The character creator's component types.
namespace Game::inline Creators {
void RegisterCharacterCreatorComponents();
}  // namespace Game::Creators