/*
 * Registers the asset layer's component types and the catalogue loader; the static flag makes
 * second and later calls do nothing, so several callers may ask for it.
 */
#include "foundation/assets/AssetRegistration.h"

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/assets/WorldAssetManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::inline Foundation {

void RegisterAssetComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<AssetLoader>();
  engine::ComponentRegistry::Register<CustomAssetManager>();
  WorldAssetManager::RegisterLoader();
}

}  // namespace Game::Foundation
