#pragma once
// A wall clock with hands showing the device's time; nothing takes it and
// it is never dragged.
#include "props/IOTapOnly.h"

namespace engine {
class Transform;
}

namespace Game::inline Props {

class IOAnalogClock : public IOTapOnly {
  ENGINE_COMPONENT(IOAnalogClock)
 public:
  // --- authored ---
  engine::Ref<engine::Transform> secTransform;  // optional
  engine::Ref<engine::Transform> minutesTransform;
  engine::Ref<engine::Transform> hoursTransform;

  // Degrees per clock unit (a minute, a second, a fifth of an hour).
  engine::Vector3 rotateDir{0, 0, -6};

  void Init() override;
  void IUpdate() override;
  // Turns the hands to h:m:s.
  void ShowTime(int hour, int minute, int second);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props