#pragma once
// The tutorial's character: says when the child lets go of it.
#include "characters/CharacterBehaviour.h"
#include "engine/ui/Signal.h"

namespace Game::inline Tutorial {

class TutorialCharacter : public CharacterBehaviour {
  ENGINE_COMPONENT(TutorialCharacter)
 public:
  engine::Signal<> OnCharacterDroppedInSceneCallback;
  void OnReleased() override;
};

}  // namespace Game::Tutorial