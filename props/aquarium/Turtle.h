#pragma once
// A turtle that walks slowly back and forth once it is put on the floor,
// and stops when it is touched.
#include "engine/tween/Tween.h"
#include "objects/IOSimple.h"

namespace engine {
class Animator;
}

namespace Game::inline Props {

class Turtle : public IOSimple {
  ENGINE_COMPONENT(Turtle)
 public:
  // World units each way, seconds a leg, and the pause before it sets off.
  static constexpr float kWalkDistance = 5.0f;
  static constexpr float kLegTime = 30.0f;
  static constexpr float kStartDelay = 0.3f;

  engine::Ref<engine::Animator> animator;
  bool isMoving = false;
  engine::TweenPtr moveTween;

  bool IsWalking() const { return moveTween && moveTween->IsActive(); }

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void Movement();
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props