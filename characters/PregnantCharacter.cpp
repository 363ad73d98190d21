/*
 * Screens body wear before the adult's own handling: its first garment component decides, and body
 * wear without one is refused.
 */
#include "characters/PregnantCharacter.h"

#include "characters/IGarment.h"
#include "engine/core/SceneObject.h"

namespace Game::inline Characters {

bool PregnantCharacter::OnHandleInteractee(Core::IObject* interactee) {
  if (interactee && interactee->id == Core::ID::BODY_WEAR) {
    const IGarment* garment = nullptr;
    for (engine::Component* c : interactee->GetComponents<engine::Component>())
      if ((garment = dynamic_cast<const IGarment*>(c))) break;
    if (!garment || !garment->IsPregnancyCloth()) return false;
  }
  // Other objects, and null, go straight to the adult.
  return CharacterBehaviour::OnHandleInteractee(interactee);
}

}  // namespace Game::Characters
