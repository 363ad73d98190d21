#pragma once
// A bed's height control: holding its up or down half moves the bed (the
// movable object) between two heights, and the spring under it stretches.
#include "core/IObject.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace Game::inline Hospital {

class IOElevateControl : public Core::IObject {
  ENGINE_COMPONENT(IOElevateControl)
 public:
  static constexpr float kSmoothing = 0.1f;
  static constexpr float kSpringStretch = 1.5f;

  engine::Ref<Core::IObject> movableObject;
  engine::Ref<engine::Collider2D> moveUpCollider, moveDownCollider;
  float moveSpeed = 0.5f;
  // Local heights (in the control's space) the bed stays between.
  float maxY = 0, minY = 0;
  engine::Ref<engine::AudioSource> bedAudioSource;
  engine::Ref<engine::Transform> springTransform;

  bool IsMoving() const { return _isMoving; }
  // The spring's y scale for a bed at local height `y`.
  float SpringScale(float y) const;

  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool _isMoving = false;
  float _moveDir = 1;
  engine::Vector3 _currVelocity;
  int pointer_ = -1;
};

}  // namespace Game::Hospital