#pragma once
// A named state of an adult: "Stand", "Sit", "BathtubSit", "Sleep" or
// "Trampoline", each a component on the state object of that name. Entering
// a state gives the character's colliders this state's shape and drives its
// animator; the current state writes and reads the "CharacterState" record
// of the room's tab and, on load, puts the character back on the chair, bed
// or surface it was saved on.
#include <string>

#include <nlohmann/json.hpp>

#include "core/IState.h"
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
}

namespace Core {
class IEntity;
}

namespace Game::inline Objects { class IEBed; }
namespace Game::inline Objects { class IOChair; }
namespace Game::inline Characters {

class PaletteObject;

class CharacterState : public Core::IState {
  ENGINE_COMPONENT(CharacterState)
 public:
  static constexpr const char* STAND = "Stand";
  static constexpr const char* SIT = "Sit";
  static constexpr const char* BATHTUBSIT = "BathtubSit";
  static constexpr const char* SLEEP = "Sleep";
  static constexpr const char* TRAMPOLINE = "Trampoline";
  // Animator triggers and states.
  static constexpr const char* kIdleTrigger = "idle";
  static constexpr const char* kBathtubSitTrigger = "bathtub-sit";
  static constexpr const char* kOrientationRight = "sleep-right";
  static constexpr const char* kOrientationLeft = "sleep-left";
  static constexpr const char* kVerticalSleepTrigger = "sleep-vertical";
  static constexpr const char* kPoolAnim = "Floating1";
  static constexpr float kSitCrossFade = 0.2f;

  // Animator state names; the value names are the state names.
  enum class GirlIdleAnimation { Girl_Idle_1, Girl_Idle_2, Idle };
  enum class BoyIdleAnimation { Boy_Idle_1, Boy_Idle_2, Boy_Idle_3 };
  enum class GirlSitAnimation { Girl_Sitting_1, Girl_Sitting_2, Girl_Sitting_3 };
  enum class BoySitAnimation { Boy_Sitting_2, Boy_Sitting_3 };
  static const char* Name(GirlIdleAnimation a);
  static const char* Name(BoyIdleAnimation a);
  static const char* Name(GirlSitAnimation a);
  static const char* Name(BoySitAnimation a);
  static constexpr float kIdleCrossFade = 0.2f;

  // --- authored ---
  // The character's collider shape in this state (may be null: unchanged).
  engine::Ref<engine::Collider2D> touchCollider;

  // --- state ---
  // The label last entered as.
  std::string currentState;
  engine::Ref<PaletteObject> owner;
  // The animation or trigger asked for last ("" for none), whether or not
  // the animator has it.
  std::string pose;

  const std::string& CurrentState() const { return currentState; }
  // Only while standing: cross-fades to a random idle of the owner's set.
  void PlayRandomIdleAnimation();
  // "" while the owner has a thought (its face and pose belong to it).
  std::string GetRandomIdleAnim() const;

  void OnInit(Core::IObject* parent) override;
  void OnEnter(Core::IState* prevState) override;
  // Plays "idle" at once (before sitting down).
  void OnReset() override;
  // {"name"} plus "stand", "chair" (also for "BathtubSit") or "bed" and
  // "orientation", by the state.
  nlohmann::json ToJSON() override;
  // Seats or beds the owner again a moment later (or lets it settle).
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // A random sitting animation of the boy or girl set (logged).
  static std::string GetRandomSitAnim(bool boy);
  // The key an entity is matched by against a saved seat, bed or surface;
  // empty for groups and for anything that is no bed, chair or standing
  // surface (table tops included).
  static std::string CheckingWrapper(Core::IEntity* entity);
  // Plays the named animator state when the name is not empty.
  void SetAnimation(const std::string& name);
  // The PreferredGuid of the adult whose hand holds `o`, "" when none does.
  static std::string CarrierGuid(const PaletteObject* o);

 protected:
  // The pose for the current label.
  virtual void ApplyPose();
  virtual void ApplyStandPose();
  virtual void ApplySleepPose(IEBed* bed);
  virtual void ApplySitPose(IOChair* chair);
  // The chair the owner sits on (its entity parent), or null.
  IOChair* Chair() const;
  IEBed* Bed() const;
  // Remembers the pose and plays it when the animator has it.
  void Show(const std::string& animation);
  void Trigger(const std::string& trigger);
  void CrossFade(const std::string& animation, float seconds);
  // The owner's touch collider takes `shape` (null: unchanged).
  void ShapeTouchCollider(const engine::Collider2D* shape);
  // Lying down: remembers the touch shape's offset and the body's size,
  // enters as usual, then lays the touch shape along the bed (`upright` in
  // an upright bed), mirrored when the head lies to the right.
  void EnterLyingDown(Core::IState* prevState, const engine::Collider2D* upright, engine::Vector2& keptOffset,
                      engine::Vector2& keptSize);
  // Getting up: the touch shape gets its remembered size and offset back.
  void GetUpFromLying(const engine::Vector2& keptOffset, const engine::Vector2& keptSize);
};

}  // namespace Game::Characters