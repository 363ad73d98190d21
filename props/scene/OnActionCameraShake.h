#pragma once
// Shakes the room's camera a moment after a door is opened (horizontal
// scrolling waits meanwhile); closing the door ends the shake at once.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Game {

class IOSimpleTap;

class OnActionCameraShake : public engine::Component {
  ENGINE_COMPONENT(OnActionCameraShake)
 public:
  static constexpr float kDelay = 0.28f;
  static constexpr float kDuration = 2.5f;
  static constexpr float kStrength = 1.0f;
  static constexpr int kVibrato = 25;
  static constexpr float kRandomness = 90.0f;

  engine::Ref<IOSimpleTap> simpleTap;
  engine::TweenPtr tween;

  void Start() override;
  void OnDestroy() override;
  // 1: opened, 0: closed.
  void ShakeCameraOnDoorOpen(int state);
  void SerializeFields(engine::Fields& f) override;

 private:
  void LockScrolling(bool locked);
  int listener_ = 0;
};

}  // namespace Game
