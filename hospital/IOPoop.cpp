/*
 * A simple prop whose release filter adds the poop area.
 */
#include "hospital/IOPoop.h"

namespace Game::inline Hospital {

void IOPoop::Init() {
  IOSimple::Init();
  id = Core::ID::POOP;
  onReleaseFilter.AddInteractors({Core::ID::POOPAREA});
}

}  // namespace Game::Hospital
