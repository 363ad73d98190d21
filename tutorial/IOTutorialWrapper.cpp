/*
 * Turns furniture releases into signals for the tutorial steps, normally after the base class has
 * handled the release.
 */
#include "tutorial/IOTutorialWrapper.h"

#include "creators/scene/IETrash.h"

namespace Game::inline Tutorial {

void IOTutorialWrapper::OnReleased() {
  IOWrapper::OnReleased();
  tutorialPointerUpCallback.Invoke();
}

void IOTutorialTableWrapper::OnReleased() {
  // The flag is tested before and after the base call, so one release raises both signals if that
  // call clears it.
  if (IsGeneratedFromPalette) tutorialTablePointerUpCallback.Invoke(this);
  IOWrapper::OnReleased();
  if (!IsGeneratedFromPalette) EntityDraggedInBuildMode.Invoke(this);
}

void IOTutorialChairWrapper::OnReleased() {
  IOWrapper::OnReleased();
  tutorialChairPointerUpCallback.Invoke(this);
}

bool IOTutorialChairWrapper::OnHandleInteractor(Core::IEntity* interactor) {
  const bool handled = IOWrapper::OnHandleInteractor(interactor);
  // Trash that refuses the chair raises nothing.
  if (handled && dynamic_cast<IETrash*>(interactor)) chairHandledByTrashCallback.Invoke();
  return handled;
}

}  // namespace Game::Tutorial
