#include "objects/IEObstructWall.h"

namespace Game {

void IEObstructWall::Init() {
  IEWallOnly::Init();
  id = Core::ID::OBSTRUCTWALL;
}

}  // namespace Game
