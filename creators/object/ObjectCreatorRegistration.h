#pragma once
// The object creator's component types and tables.
namespace Game::inline Creators {
void RegisterObjectCreatorComponents();
}  // namespace Game::Creators