#pragma once
// A small object meant for a sticky board: an ordinary prop that may also be
// let go on a board.
#include "objects/IOSimple.h"

namespace Game::inline Props {

class IOStickyObject : public IOSimple {
  ENGINE_COMPONENT(IOStickyObject)
 public:
  void Init() override;
};

}  // namespace Game::Props