/*
 * Sets up the shared tap behaviour, then takes the WATERTAP id.
 */
#include "props/IOWaterTap.h"

namespace Game::inline Props {

void IOWaterTap::Init() {
  IOSimpleTap::Init();
  id = Core::ID::WATERTAP;
}

}  // namespace Game::Props
