#pragma once
// A pulled tooth: dropped on a character's mouth it is swallowed.
#include "characters/ITooth.h"
#include "objects/IOSimple.h"

namespace Game {

class IOTooth : public IOSimple, public ITooth {
  ENGINE_COMPONENT(IOTooth)
};

}  // namespace Game
