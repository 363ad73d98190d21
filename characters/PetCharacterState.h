#pragma once
// A pet's state: it sits wherever it is put down and curls up in beds.
#include "characters/SimpleCharacterState.h"

namespace Game {

class PetCharacterState : public SimpleCharacterState {
  ENGINE_COMPONENT(PetCharacterState)
 protected:
  void ApplySitPose(IOChair* chair) override;
};

}  // namespace Game
