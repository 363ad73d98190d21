/*
 * Supplies the build-mode camera position and entity set-up; both take the play-mode counterpart's
 * place while this handler is in use.
 */
#include "core/CreatorSystemHandler.h"

#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"

namespace Core {

engine::Vector3 CreatorSystemHandler::UpdateCamera(engine::Vector3 cameraPosition) {
  float x = cameraPosition.x, y = cameraPosition.y;
  if (iSystem && iSystem->scrollingListner) {
    x = iSystem->scrollingListner->camPosition.x;
    // Vertical scrolling is followed once a palette exists; until then y stays as passed in.
    if (palette) y = iSystem->scrollingListner->camPosition.y;
  }
  return {x, y, -50.0f};
}

void CreatorSystemHandler::InitIEntity(IEntity* iEntity) {
  if (iEntity) iEntity->InitInCreateMode();
}

}  // namespace Core
