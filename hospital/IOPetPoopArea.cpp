/*
 * A chair that takes the POOPAREA id after its base set-up.
 */
#include "hospital/IOPetPoopArea.h"

namespace Game::inline Hospital {

void IOPetPoopArea::Init() {
  IOChair::Init();
  id = Core::ID::POOPAREA;
}

}  // namespace Game::Hospital
