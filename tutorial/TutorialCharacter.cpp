/*
 * Lets the base class finish the release before telling the listeners.
 */
#include "tutorial/TutorialCharacter.h"

namespace Game::inline Tutorial {

void TutorialCharacter::OnReleased() {
  CharacterBehaviour::OnReleased();
  OnCharacterDroppedInSceneCallback.Invoke();
}

}  // namespace Game::Tutorial
