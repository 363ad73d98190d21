/*
 * Lets IOSimple handle the interactor first, then raises placedOnTableCallback only if it was
 * accepted and is a table top; the result is returned unchanged.
 */
#include "tutorial/IOTutorialSimple.h"

#include "core/surfaces/IETableTop.h"
#include "engine/platform/Log.h"

namespace Game::inline Tutorial {

bool IOTutorialSimple::OnHandleInteractor(Core::IEntity* interactor) {
  const bool handled = IOSimple::OnHandleInteractor(interactor);
  if (handled && dynamic_cast<Core::IETableTop*>(interactor)) {
    engine::Log::Info("Tutorial object placed on a table");
    placedOnTableCallback.Invoke(this);
  }
  return handled;
}

}  // namespace Game::Tutorial
