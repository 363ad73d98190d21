#pragma once
// The asset layer's component types and table loaders.
namespace Game::inline Foundation {
void RegisterAssetComponents();
}  // namespace Game::Foundation