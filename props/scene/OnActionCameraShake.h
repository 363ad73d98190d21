#pragma once
// Shakes the room's camera a moment after a door is opened (horizontal
// scrolling waits meanwhile); closing the door ends the shake at once. The
// room places its camera every frame, so the shake is an offset added on
// top of that place after the room's step and taken off again once the
// frame is drawn (so a finger landing meanwhile never scrolls by it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Game::inline Objects { class IOSimpleTap; }
namespace Game::inline Props {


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
  void LateUpdate() override;
  void OnDestroy() override;
  // Where the shake has the camera now (zero when still).
  engine::Vector3 Offset() const;
  // 1: opened, 0: closed.
  void ShakeCameraOnDoorOpen(int state);
  void SerializeFields(engine::Fields& f) override;

 private:
  void LockScrolling(bool locked);
  // The shake is over: scrolling is free and the camera back in place.
  void Stop();
  engine::Routine TakeOffAfterDrawing();
  int listener_ = 0;
  bool applied_ = false;
  // Shaken instead of the camera; its local position is the offset.
  engine::Ref<engine::Transform> offset_;
};

}  // namespace Game::Props