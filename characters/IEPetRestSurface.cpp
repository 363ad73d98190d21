/*
 * Lets the base counter accept the object first, then plays the resting clip if its child is a
 * pet, handing over the pet's current state unchanged.
 */
#include "characters/IEPetRestSurface.h"

#include "characters/PetBehaviour.h"

namespace Game::inline Characters {

bool IEPetRestSurface::OnHandleInteractee(Core::IObject* interactee) {
  if (!Core::IECounterStandingSurface::OnHandleInteractee(interactee)) return false;
  if (auto* pet = dynamic_cast<PetBehaviour*>(child.get()); pet && pet->GetCurrentAnimState() != AnimState::Shivering)
    pet->PlayAnimation(kRestAnimation, pet->GetCurrentAnimState());
  return true;
}

}  // namespace Game::Characters
