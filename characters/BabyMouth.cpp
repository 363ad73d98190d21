#include "characters/BabyMouth.h"

#include "characters/PaletteObject.h"
#include "objects/IOEatable.h"

namespace Game {

bool BabyMouth::OnHandleInteractee(Core::IObject* interactee) {
  PaletteObject* owner = Character();
  if (!interactee || !owner) return false;
  if (owner->CurrentBed) {
    LogRefusal(interactee, "the toddler is in bed");
    return false;
  }
  auto* food = dynamic_cast<IOEatable*>(interactee);
  if (!food) return false;
  // Eaten food is destroyed once it has shrunk, so no invisible food stays
  // behind in the room's save.
  Swallow(food, EatingPosition(false));
  return true;
}

}  // namespace Game
