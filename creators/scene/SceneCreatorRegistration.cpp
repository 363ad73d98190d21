#include "creators/scene/SceneCreatorRegistration.h"

#include "core/SystemHandlerFactory.h"
#include "creators/scene/CreatorSystemHandler.h"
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
  Core::RegisterSystemHandler(Core::SystemHandlerMode::Creator, [] { return std::make_unique<CreatorSystemHandler>(); });
}

}  // namespace Game
