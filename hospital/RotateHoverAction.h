/*
 * The two actions are driven by different events. The first works through the hover callbacks and
 * turns the object it is given. The second accepts hovering without acting on it and turns its own
 * transform when the hover object is selected or released, so it depends on Init having been given
 * a hover object.
 */
#pragma once
// Hover actions that turn the tool: to an angle while it hovers, or, while
// it is held, to a pouring angle with a drip effect.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "hospital/HoverAction.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Hospital {

class RotateHoverAction : public HoverAction {
  ENGINE_COMPONENT(RotateHoverAction)
 public:
  // Degrees about z.
  float fromRotate = 0, toRotate = 0;
  // Both rotations are computed from the degrees in Init; changing the degrees later has no effect
  // on them.
  engine::Quaternion fromRotation = engine::Quaternion::identity();
  engine::Quaternion toRotation = engine::Quaternion::identity();

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void RotateEntity(Core::IObject* entity, engine::Quaternion rotation);
  void SerializeFields(engine::Fields& f) override;
};

class RotateOnSelectHoverAction : public HoverAction {
  ENGINE_COMPONENT(RotateOnSelectHoverAction)
 public:
  // Length of the turn to the pouring angle, and so also the delay before the drip starts.
  static constexpr float kTurnSeconds = 0.5f;
  float fromRotate = 0, toRotate = 0;
  engine::Color dripColor = engine::Color::white();
  engine::Quaternion fromRotation = engine::Quaternion::identity();
  engine::Quaternion toRotation = engine::Quaternion::identity();
  engine::Ref<engine::ParticleSystem> vfx_effect;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject*, Core::IEntity*) override { return true; }
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject*, Core::IEntity*) override {}
  void SerializeFields(engine::Fields& f) override;

 private:
  void OnPickedUp();
  void OnLettingGo();
  // The running or finished turn, null before the first pickup and after letting go; kept so that
  // either event can stop it.
  engine::TweenPtr turn_;
};

}  // namespace Game::Hospital
