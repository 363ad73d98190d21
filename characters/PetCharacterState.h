#pragma once
// A pet's state, behaving by the name of its state object: "Stand", "Sit",
// "Sleep" (and "Sit_Idle", "Walk"). Entering gives the pet a new animator
// speed and this state's collider; standing, the pet plays its random clips.
// It writes the pet's "CharacterState" record and on load puts the pet back
// on the seat, bed or head it was saved on.
#include <string>

#include "characters/CharacterState.h"
#include "characters/PetType.h"

namespace Game::inline Characters {

class PetBehaviour;

class PetCharacterState : public CharacterState {
  ENGINE_COMPONENT(PetCharacterState)
 public:
  static constexpr const char* SIT_IDLE = "Sit_Idle";
  static constexpr const char* WALK = "Walk";
  static constexpr const char* JUMP = "Jump";
  static constexpr const char* EAT = "Eat";
  static constexpr float kSpeedMin = 0.85f;
  static constexpr float kSpeedMax = 1.3f;

  // Animator state names of each kind's random and sleeping clips.
  static constexpr const char* kDogRandom[] = {"Idle_Dog", "Tail_Wagging", "Licking_Paw", "Smelling_Dog",
                                               "Jumping",  "Jumping_01",   "Happy",       "Yawning"};
  static constexpr const char* kCatRandom[] = {"Idle_Cat", "Licking", "Smelling_Cat", "Jumping",
                                               "Jumping_01", "Happy", "Yawning"};
  static constexpr const char* kDogSleep[] = {"Sleeping_Dog1", "Sleeping", "Sleeping_1"};
  static constexpr const char* kCatSleep[] = {"Sleeping", "Sleeping_1"};

  bool isDoingSpecialAnimation = false;
  // The animation a "Stand" record restored, when it is not an idle one.
  std::string specialAnimationName;

  PetBehaviour* Pet() const;
  // Only while standing: cross-fades to a random clip and marks the pet busy
  // with it.
  void PlayRandomAnimation();
  std::string GetRandomIdleAnim() const;
  std::string GetSleepAnim() const;
  // Plays `name` at once; remembered (and saved) unless it is an idle.
  void SetAnimationRemembered(const std::string& name);

  void OnEnter(Core::IState* prevState) override;
  void OnReset() override;
  // {"name"} plus "animation" (standing), "chair" (sitting, held) or "bed".
  nlohmann::json ToJSON() override;
  void FromJSON(const nlohmann::json& node) override;
};

}  // namespace Game::Characters