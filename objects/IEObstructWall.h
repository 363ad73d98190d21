#pragma once
// A wall piece that holds nothing and is known to the room as a blocker.
#include "objects/IEWallOnly.h"

namespace Game {

class IEObstructWall : public IEWallOnly {
  ENGINE_COMPONENT(IEObstructWall)
 public:
  void Init() override;
};

}  // namespace Game
