/*
 * Extends the base prop's release targets with wall drawings during Init.
 */
#include "props/IOGraffitiSticker.h"

namespace Game::inline Props {

void IOGraffitiSticker::Init() {
  IOSimple::Init();
  id = Core::ID::GRAFFITISTICKER;
  onReleaseFilter.AddInteractors({Core::ID::WALLDRAWING});
}

}  // namespace Game::Props
