#pragma once
// The state of the kinds whose own states are still to come (toddlers,
// new-borns, pets): the adult's state record and restore, with poses played
// as animator states by name.
#include "characters/CharacterState.h"

namespace Game::inline Characters {

class SimpleCharacterState : public CharacterState {
 public:
  static constexpr const char* kStandAnim = "Idle";
  static constexpr const char* kSitAnim = "Sit";
  static constexpr const char* kSleepLeftAnim = "SleepLeft";
  static constexpr const char* kSleepRightAnim = "SleepRight";
  static constexpr const char* kSleepUprightAnim = "SleepUpright";

 protected:
  void ApplyStandPose() override;
  void ApplySleepPose(IEBed* bed) override;
  void ApplySitPose(IOChair* chair) override;
};

}  // namespace Game::Characters