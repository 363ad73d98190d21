#pragma once
// A wheel turned about its centre by dragging round it. It reports every
// step of turn (sense and size) to whoever listens, and can be limited to
// one sense of turning.
#include "core/IObject.h"
#include "engine/ui/Signal.h"

namespace Game::inline Props {

class RotatingWheel : public Core::IObject {
  ENGINE_COMPONENT(RotatingWheel)
 public:
  enum class RotateDirection { None = 0, Clockwise = 1, AntiClockwise = 2, Both = 3 };

  engine::Vector2 startPosition, endPosition, direction;
  // The wheel's centre, fixed at set-up.
  engine::Vector2 refPosition;
  float deltaAngle = 0;  // radians
  int dir = 1;           // 1 anticlockwise, -1 clockwise
  RotateDirection canRotate = RotateDirection::Both;
  // (sense, radians) of each accepted step.
  engine::Signal<int, float> OnRotateEvent;

  void Init() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props