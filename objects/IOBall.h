#pragma once
// A ball: a simple object of its own kind, so that the basketball hoop can
// take only balls and the touch-passing wall piece can refuse them.
#include "objects/IOSimple.h"

namespace Game {

class IOBall : public IOSimple {
  ENGINE_COMPONENT(IOBall)
};

}  // namespace Game
