#pragma once
// A toddler's state: "Stand", "Sit", "Sleep" or "CharacterHand" (carried by
// an adult), by the name of its state object. It shapes the toddler's
// colliders and plays its pose on entry, plays the toddler's idles while it
// sits, and on loading puts it back on its chair or bed or into the
// carrying adult's right hand.
#include <string>

#include "characters/CharacterState.h"

namespace Game::inline Characters {

class BabyCharacterState : public CharacterState {
  ENGINE_COMPONENT(BabyCharacterState)
 public:
  static constexpr const char* CHARACTERHAND = "CharacterHand";
  // Animator states.
  static constexpr const char* kStandAnim = "Standing_Idle";
  static constexpr const char* kSitAnim = "Idle";
  static constexpr const char* kCarriedAnim = "CharacterHand";

  // The idles of a sitting toddler; the value names are animator states.
  enum class BabyIdleAnimation { Angry, LickingObjects, Idle, Happy, Laughing, Sneezing, Crying, TryingToStand };
  static const char* Name(BabyIdleAnimation a);
  static constexpr int kIdleCount = 8;

  // Only while sitting: cross-fades to one of the eight idles at random.
  void PlayRandomIdleAnimation();
  // Plays "Idle" at once (before it is seated).
  void OnReset() override;
  // The state record; carried, "character" names the adult holding it.
  nlohmann::json ToJSON() override;
  // Carried: back into that adult's right hand a moment later; otherwise
  // as an adult's state (seat, bed, or settle in place).
  void FromJSON(const nlohmann::json& node) override;

 protected:
  void ApplyPose() override;
  void ApplyStandPose() override;
  void ApplySleepPose(IEBed* bed) override;
  void ApplySitPose(IOChair* chair) override;
};

}  // namespace Game::Characters