#include "tutorial/TutorialCharacter.h"

namespace Game {

void TutorialCharacter::OnReleased() {
  CharacterBehaviour::OnReleased();
  OnCharacterDroppedInSceneCallback.Invoke();
}

}  // namespace Game
