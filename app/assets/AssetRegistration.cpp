/*
 * Registers the two asset components and the world asset loader with the engine, once per process,
 * however often it is called.
 */
#include "app/assets/AssetRegistration.h"

#include "app/assets/AssetLoader.h"
#include "app/assets/CustomAssetManager.h"
#include "app/assets/WorldAssetManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game {

void RegisterAssetComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<AssetLoader>();
  engine::ComponentRegistry::Register<CustomAssetManager>();
  WorldAssetManager::RegisterLoader();
}

}  // namespace Game
