/*
 * Lets an ordinary prop be released on sticky boards as well.
 */
#include "props/IOStickyObject.h"

namespace Game::inline Props {

void IOStickyObject::Init() {
  IOSimple::Init();
  id = Core::ID::STICKYOBJECT;
  onReleaseFilter.AddInteractors({Core::ID::STICKYBOARD});
}

}  // namespace Game::Props
