#include "props/IOWaterTap.h"

namespace Game {

void IOWaterTap::Init() {
  IOSimpleTap::Init();
  id = Core::ID::WATERTAP;
}

}  // namespace Game
