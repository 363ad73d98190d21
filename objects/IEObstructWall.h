#pragma once
// A wall piece that holds nothing and is known to the room as a blocker.
#include "objects/IEWallOnly.h"

namespace Game::inline Objects {

class IEObstructWall : public IEWallOnly {
  ENGINE_COMPONENT(IEObstructWall)
 public:
  void Init() override;
};

}  // namespace Game::Objects