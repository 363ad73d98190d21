#pragma once
// A toddler's state: like an adult's, with its own pose in a bathtub.
#include "characters/SimpleCharacterState.h"

namespace Game {

class BabyCharacterState : public SimpleCharacterState {
  ENGINE_COMPONENT(BabyCharacterState)
 public:
  static constexpr const char* kBathAnim = "BathSit";

 protected:
  void ApplySitPose(IOChair* chair) override;
};

}  // namespace Game
