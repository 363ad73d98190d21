#pragma once
// Hover actions that play the tool's own animation: "anim1" (working) while
// it hovers, "anim0" (resting) after; with a particle effect per target; or
// while it is held at all.
#include <map>

#include "engine/core/Math.h"
#include "hospital/HoverAction.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Hospital {

class AnimationHoverAction : public HoverAction {
  ENGINE_COMPONENT(AnimationHoverAction)
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<Core::IEntity> currInteractor;

  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  // Bound to an event of the working animation: a target board is hit.
  void AnimationCallback();
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;
};

// The working animation with the particle effect the hover data names for
// the target; a target without one is not hovered.
class AnimationVfxHoverAction : public HoverAction {
  ENGINE_COMPONENT(AnimationVfxHoverAction)
 public:
  engine::Ref<engine::Animator> animator;
  engine::Vector3 particleSpawnPos;
  std::map<int, engine::Ref<engine::ParticleSystem>> vfxData;
  engine::Ref<engine::ParticleSystem> currentVfx;

  void AddData(int entityID) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

// "anim1" while the tool is held, "anim0" once it is let go.
class OnSelectAnimationAction : public HoverAction {
  ENGINE_COMPONENT(OnSelectAnimationAction)
 public:
  engine::Ref<engine::Animator> animator;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject*, Core::IEntity*) override { return true; }
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject*, Core::IEntity*) override {}
  void SerializeFields(engine::Fields& f) override;
};

// Creates one stopped copy of each effect template of the tool's hover data
// under `owner` at `at`.
std::map<int, engine::Ref<engine::ParticleSystem>> MakeTargetEffects(engine::Component* owner, int entityID,
                                                                   engine::Vector3 at);
// Plays `state` from its start when the animator has it.
void PlayToolState(engine::Animator* animator, const char* state);

}  // namespace Game::Hospital