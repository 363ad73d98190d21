#pragma once
// A kitchen mixer that changes colour on each tap: a tap-state object of
// its own kind, with nothing added.
#include "objects/IOSimpleTap.h"

namespace Game::inline Objects {

class IOMixerColored : public IOSimpleTap {
  ENGINE_COMPONENT(IOMixerColored)
};

}  // namespace Game::Objects