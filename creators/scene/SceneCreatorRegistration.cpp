#include "creators/scene/SceneCreatorRegistration.h"

#include "creators/scene/IESkinnedBG.h"
#include "creators/scene/IETrash.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game {

void RegisterSceneCreatorComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<SceneCreatorPalette>();
  Register<IETrash>();
  Register<IESkinnedBG>();
}

}  // namespace Game
