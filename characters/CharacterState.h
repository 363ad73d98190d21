#pragma once
// A named state of an adult (and the base of the other kinds' states). The
// label `currentState` says which pose the character is in: "Stand", "Sit",
// "BathtubSit", "Sleep" or "Trampoline". Asleep it takes the bed's scale and
// lies toward the bed's head end; its record remembers the chair or bed by
// the furniture's static-object key so a restored room seats it again.
#include <string>

#include <nlohmann/json.hpp>

#include "core/IState.h"

namespace Game {

class IEBed;
class IOChair;
class PaletteObject;

class CharacterState : public Core::IState {
  ENGINE_COMPONENT(CharacterState)
 public:
  // Pose animations (an animator without them only skips the step).
  static constexpr const char* kStandAnim = "Idle";
  static constexpr const char* kSitAnim = "Sit";
  static constexpr const char* kPoolAnim = "Floating1";
  static constexpr const char* kSleepLeftAnim = "SleepLeft";
  static constexpr const char* kSleepRightAnim = "SleepRight";
  static constexpr const char* kSleepUprightAnim = "SleepUpright";
  static constexpr const char* kOrientationRight = "sleep-right";
  static constexpr const char* kOrientationLeft = "sleep-left";

  // The random idles of each set, by animator state name.
  static constexpr const char* kBoyIdleAnimation[] = {"Boy_Idle_1", "Boy_Idle_2", "Boy_Idle_3"};
  static constexpr const char* kGirlIdleAnimation[] = {"Girl_Idle_1", "Girl_Idle_2", "Idle"};
  static constexpr float kIdleCrossFade = 0.2f;

  std::string currentState;
  engine::Ref<PaletteObject> owner;
  // The pose animation chosen last ("" for none), whether or not the
  // animator has it.
  std::string pose;

  // Only while standing: cross-fades to a random idle of the owner's set.
  void PlayRandomIdleAnimation();
  // "" while the owner has a thought (its face and pose belong to it).
  std::string GetRandomIdleAnim() const;

  void OnInit(Core::IObject* parent) override;
  void OnEnter(Core::IState* prevState) override;
  void OnReset() override;
  // {"name", "currentState"} plus "chair" while seated, or "bed" and
  // "orientation" while asleep.
  nlohmann::json ToJSON() override;
  // Seats or beds the owner again a moment later (or lets it settle).
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The pose for the current label.
  virtual void ApplyPose();
  virtual void ApplySleepPose(IEBed* bed);
  virtual void ApplySitPose(IOChair* chair);
  // The chair the owner sits on (its entity parent), or null.
  IOChair* Chair() const;
  IEBed* Bed() const;
  // Remembers the pose and plays it when the animator can.
  void Show(const std::string& animation);
};

}  // namespace Game
