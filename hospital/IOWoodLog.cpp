#include "hospital/IOWoodLog.h"

namespace Game::inline Hospital {

void IOWoodLog::Init() {
  IOSimple::Init();
  // It counts as a plain prop for everything else.
  id = Core::ID::SIMPLE;
  onReleaseFilter.AddInteractors({Core::ID::BONFIRE});
}

}  // namespace Game::Hospital
