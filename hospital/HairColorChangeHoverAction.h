#pragma once
// The hair-colour spray: held over a head (or hair) it blends the hair from
// the colour it had when the spray arrived to `endColor`; and the scissors,
// whose blade snips while they are held.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "hospital/HoverAction.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace Game::inline Hospital {

class HairColorChangeHoverAction : public HoverAction {
  ENGINE_COMPONENT(HairColorChangeHoverAction)
 public:
  engine::Color endColor = engine::Color::black();
  // Share of the blend per second (the whole blend takes 1.33 s).
  float changeSpeed = 0.75f;
  engine::Ref<engine::BoxCollider2D> hoverCollider;
  engine::Color _startFrontHairColor = engine::Color::clear();
  engine::Color _startBackHairColor = engine::Color::clear();
  float timer = 0;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  // The start colours were taken from a head (or the hair itself).
  bool hasStart_ = false;
};

class IOSimpleScissor : public HoverAction {
  ENGINE_COMPONENT(IOSimpleScissor)
 public:
  static constexpr float kOpenDegrees = 30;
  static constexpr float kSnipSeconds = 0.25f;
  engine::Ref<engine::Transform> scissorTransform;
  engine::TweenPtr rotateTween;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject*, Core::IEntity*) override { return true; }
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject*, Core::IEntity*) override {}
  bool IsSnipping() const { return rotateTween != nullptr; }
  void SerializeFields(engine::Fields& f) override;

 private:
  void StartSnip();
  void StopSnip();
};

}  // namespace Game::Hospital