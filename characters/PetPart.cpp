/*
 * Ties a part to its pet and makes it join a room: its own, else the current one, else the
 * owner's.
 */
#include "characters/PetPart.h"

#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"

namespace Game::inline Characters {

void PetPart::ReInitialize(PaletteObject* owner) {
  pet = owner;
  Core::InteractiveSystem* room = ISystem();
  if (!room) room = Core::InteractiveSystem::Current();
  if (!room && owner) room = owner->ISystem();
  if (room) {
    // Cleared first so that even the same room is set anew.
    SetISystem(nullptr);
    SetISystem(room);
  }
}

}  // namespace Game::Characters
