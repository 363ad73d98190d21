#include "characters/BabyMouth.h"

#include "characters/IMedicine.h"
#include "characters/PaletteObject.h"
#include "objects/IOEatable.h"

namespace Game::inline Characters {

bool BabyMouth::OnHandleInteractee(Core::IObject* interactee) {
  PaletteObject* owner = Character();
  if (!interactee || !owner) return false;
  if (owner->CurrentBed) {
    LogRefusal(interactee, "the toddler is in bed");
    return false;
  }
  auto* food = dynamic_cast<IOEatable*>(interactee);
  // Medicines are food too, but not for toddlers.
  if (!food || dynamic_cast<IMedicine*>(interactee)) return false;
  // Eaten food is destroyed once it has shrunk, so no invisible food stays
  // behind in the room's save.
  Swallow(food, EatingPosition(false));
  return true;
}

}  // namespace Game::Characters