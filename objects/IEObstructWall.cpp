/*
 * Runs the IEWallOnly setup first, then sets its own id.
 */
#include "objects/IEObstructWall.h"

namespace Game::inline Objects {

void IEObstructWall::Init() {
  IEWallOnly::Init();
  id = Core::ID::OBSTRUCTWALL;
}

}  // namespace Game::Objects
