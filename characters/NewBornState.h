#pragma once
// A new-born's state: it only lies or is held, so it has no sitting pose.
#include "characters/SimpleCharacterState.h"

namespace Game {

class NewBornState : public SimpleCharacterState {
  ENGINE_COMPONENT(NewBornState)
 protected:
  void ApplySitPose(IOChair* chair) override;
};

}  // namespace Game
