#include "creators/object/ObjectCreatorRegistration.h"

#include "creators/object/EntityCreatorAssetData.h"
#include "creators/object/EntityCreatorAssetManager.h"

namespace Game::inline Creators {

void RegisterObjectCreatorComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  TableAssetWithPreBuild::RegisterLoader<ClothAssetData>();
  TableAssetWithPreBuild::RegisterLoader<HatAssetData>();
  TableAssetWithPreBuild::RegisterLoader<EntityAssetManager>();
}

}  // namespace Game::Creators