/*
 * Registers a factory that builds a new GameSystemHandler for Gameplay mode; a static flag makes
 * later calls return early.
 */
#include "creators/play/PlayModeRegistration.h"

#include "core/SystemHandlerFactory.h"
#include "creators/play/GameSystemHandler.h"

namespace Game::inline Creators {

void RegisterPlayModeComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  Core::RegisterSystemHandler(Core::SystemHandlerMode::Gameplay, [] { return std::make_unique<GameSystemHandler>(); });
}

}  // namespace Game::Creators
