#pragma once
// A crank: turned by dragging round it, between 0 and 45 degrees. It never
// follows the finger and is never dropped anywhere. An optional effect turns
// after it, smoothly.
#include "core/IObject.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Props {

class ClampedRotatingObject : public Core::IObject {
  ENGINE_COMPONENT(ClampedRotatingObject)
 public:
  static constexpr float kMinAngle = 0.0f;
  static constexpr float kMaxAngle = 45.0f;
  // Degrees of turn per world unit the finger travels.
  static constexpr float kTurnRate = 57.29578f * 0.3f;
  static constexpr float kEffectSmoothTime = 2.0f;

  engine::Vector2 startPosition, endPosition, direction;
  float angle = 0;  // degrees
  float startAngle = 0;
  int dir = 1;
  // --- authored ---
  engine::Ref<engine::ParticleSystem> vfxCloud;
  bool inverseDeltaAngle = false;
  // The effect's target angle (degrees) and its smoothing state.
  float vfxAngle = 0;
  float currentVelocity = 0;

  void Init() override;
  void IUpdate() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props