#pragma once
// The asset layer's component types and table loaders.
namespace Game {
void RegisterAssetComponents();
}  // namespace Game
