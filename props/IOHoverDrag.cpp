#include "props/IOHoverDrag.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace Game {

namespace {
void Tell(Core::IEntity* target, const char* method) { target->gameObject()->SendMessage(method, engine::MessageArg{}); }
}  // namespace

void IOHoverDrag::Init() {
  IOSimple::Init();
  id = selfID;
  if (!canInteractWithRegularElements) onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({interactorID});
}

// Nothing else is hovered, the build-mode trash included.
bool IOHoverDrag::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor || interactor->id != interactorID) return false;
  Tell(interactor, "HoverEnterDetected");
  return true;
}

void IOHoverDrag::OnHoverExit(Core::IEntity* interactor) {
  if (interactor && interactor->id == interactorID) Tell(interactor, "HoverExitDetected");
}

void IOHoverDrag::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("selfID", selfID);
  f("interactorID", interactorID);
  f("canInteractWithRegularElements", canInteractWithRegularElements);
}

}  // namespace Game
