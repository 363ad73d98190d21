#pragma once
// A bare hook or rail in a room: it can be tapped and things can be dropped
// on the floor in front of it, but it holds nothing itself.
#include "core/IObject.h"

namespace Game::inline Props {

class IOHanger : public Core::IObject {
  ENGINE_COMPONENT(IOHanger)
};

}  // namespace Game::Props