#include "hospital/IOPetPoopArea.h"

namespace Game {

void IOPetPoopArea::Init() {
  IOChair::Init();
  id = Core::ID::POOPAREA;
}

}  // namespace Game
