#pragma once
// The object creator's component types and tables.
namespace Game {
void RegisterObjectCreatorComponents();
}  // namespace Game
