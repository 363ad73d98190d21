#include "hospital/IOPoop.h"

namespace Game {

void IOPoop::Init() {
  IOSimple::Init();
  id = Core::ID::POOP;
  onReleaseFilter.AddInteractors({Core::ID::POOPAREA});
}

}  // namespace Game
