#pragma once
// A bird on its perch. Picked up it flaps; let go, it hovers where it was
// left and, a few seconds later, flies home and settles again.
#include "engine/tween/Tween.h"
#include "objects/IOSimple.h"

namespace engine {
class Animator;
}

namespace Game::inline Hospital {

class IOFlyingBird : public IOSimple {
  ENGINE_COMPONENT(IOFlyingBird)
 public:
  // Seconds per unit of the longer side of the way home.
  static constexpr float kFlightSecondsPerUnit = 0.5f;

  // --- authored ---
  // Seconds (real time) it hovers before it flies home.
  float timer = 3.0f;

  // --- state ---
  engine::Vector3 initialPosition;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> parent;
  bool _timerStarted = false;

  bool IsFlyingHome() const { return flight_.IsRunning(); }
  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine FlyHome();
  void Play(const char* state);
  engine::RoutineHandle flight_;
  engine::TweenPtr tween_;
};

}  // namespace Game::Hospital
