#pragma once
// A pet's state: it sits wherever it is put down and curls up in beds.
#include "characters/CharacterState.h"

namespace Game {

class PetCharacterState : public CharacterState {
  ENGINE_COMPONENT(PetCharacterState)
 protected:
  void ApplySitPose(IOChair* chair) override;
};

}  // namespace Game
