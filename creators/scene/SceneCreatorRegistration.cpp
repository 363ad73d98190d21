/*
 * Hands build mode's component types to the component registry, adds the palette tables' loaders
 * and installs a factory that makes a new CreatorSystemHandler on each call for Creator mode.
 */
#include "creators/scene/SceneCreatorRegistration.h"

#include "core/SystemHandlerFactory.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "creators/scene/CreatorContent.h"
#include "creators/scene/IESkinnedBG.h"
#include "creators/scene/IOCustomBgPaper.h"
#include "creators/scene/LongPressEventTrigger.h"
#include "creators/scene/RoomChoiceSign.h"
#include "creators/scene/RoomSelector.h"
#include "creators/scene/SceneCreatorPaletteData.h"
#include "creators/scene/IETrash.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::inline Creators {

void RegisterSceneCreatorComponents() {
  // The flag is set before any registration starts and is never cleared, so a second call returns
  // at once and no type, loader or factory is registered twice by this function.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<SceneCreatorPalette>();
  Register<IETrash>();
  Register<IESkinnedBG>();
  Register<IESkinnedGround>();
  Register<IOCustomBgPaper>();
  Register<CreatorContent>();
  Register<LongPressEventTrigger>();
  Register<RoomSelector>();
  Register<RoomChoiceSign>();
  RegisterSceneCreatorTables();
  Core::RegisterSystemHandler(Core::SystemHandlerMode::Creator, [] { return std::make_unique<CreatorSystemHandler>(); });
}

}  // namespace Game::Creators
