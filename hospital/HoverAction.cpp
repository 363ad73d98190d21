/*
 * Stores the room system and the tool that an action works with after set-up.
 */
#include "hospital/HoverAction.h"

#include "core/InteractiveSystem.h"
#include "hospital/IOHover.h"

namespace Game::inline Hospital {

void HoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  iSystem = system;
  hoverEntity = hoverObject;
}

}  // namespace Game::Hospital
