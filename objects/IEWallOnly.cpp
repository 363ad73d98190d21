/*
 * Drops a wall-mounted object to this piece's bottom if it was released above it, and otherwise
 * defers to the base wall.
 */
#include "objects/IEWallOnly.h"

#include "core/IObject.h"

namespace Game::inline Objects {

bool IEWallOnly::OnHandleInteractee(Core::IObject* interactee) {
  if (interactee && interactee->isWallMount && interactee->Bottom() > Bottom()) {
    interactee->DropTo(Bottom(), transform()->position().z - depth);
    return true;
  }
  return Core::IEWall::OnHandleInteractee(interactee);
}

}  // namespace Game::Objects
