#pragma once
// The hands of a wall clock, turned to the device time every frame.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Game::inline Objects {

class ClockHands : public engine::Component {
  ENGINE_COMPONENT(ClockHands)
 public:
  engine::Ref<engine::Transform> hourHand;
  engine::Ref<engine::Transform> minuteHand;

  void Update() override;
  // Clockwise degrees from twelve o'clock.
  static float HourAngle(int hour, int minute) { return 30.0f * static_cast<float>(hour % 12) + 0.5f * static_cast<float>(minute); }
  static float MinuteAngle(int minute) { return 6.0f * static_cast<float>(minute); }

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects