/*
 * Turns finger movement round a fixed centre into small rotations. Pointer down stores the
 * finger's offset from the centre, and each drag measures the angle from the stored offset to the
 * new one, applies and reports it if that sense is allowed, then stores the new offset for the
 * next step.
 */
#include "props/mechanics/RotatingWheel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

namespace {
float UnsignedAngle(engine::Vector2 a, engine::Vector2 b) {
  const float m = a.magnitude() * b.magnitude();
  // A finger on the centre has no direction, so the angle is 0 and the division is avoided.
  if (m < 1e-10f) return 0;
  // Rounding can push the ratio just past 1, where acos would give NaN.
  return std::acos(engine::Mathf::Clamp(engine::Vector2::Dot(a, b) / m, -1.0f, 1.0f));
}
}  // namespace

void RotatingWheel::Init() {
  // It turns in place: the finger never carries it off.
  isStatic = true;
  const engine::Vector3 p = Position();
  refPosition = {p.x, p.y};
}

Core::IObject* RotatingWheel::OnPointerDown(engine::Vector2 point, int pointerId) {
  startPosition = point - refPosition;
  return IObject::OnPointerDown(point, pointerId);
}

Core::IObject* RotatingWheel::OnPointerDrag(engine::Vector2 point, int pointerId) {
  endPosition = point - refPosition;
  deltaAngle = UnsignedAngle(startPosition, endPosition);
  // The sign of the cross product gives the sense: from (1, 0) to (0, 1) it is 1, so the wheel
  // turns 90 degrees anticlockwise.
  dir = startPosition.x * endPosition.y - startPosition.y * endPosition.x > 0 ? 1 : -1;
  const bool refused = (dir == -1 && canRotate == RotateDirection::AntiClockwise) ||
                       (dir == 1 && canRotate == RotateDirection::Clockwise);
  if (!refused) {
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::Euler(0, 0, dir * deltaAngle * engine::Mathf::Rad2Deg));
    OnRotateEvent.Invoke(dir, deltaAngle);
  }
  // The next step starts from here either way.
  startPosition = endPosition;
  return IObject::OnPointerDrag(point, pointerId);
}

Core::IObject* RotatingWheel::OnPointerUp(engine::Vector2 point, int pointerId) {
  endPosition = point - refPosition;
  // Drags move startPosition along, so this is the movement since the last drag step, not the
  // whole gesture.
  direction = endPosition - startPosition;
  return IObject::OnPointerUp(point, pointerId);
}

void RotatingWheel::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("canRotate", canRotate);
}

}  // namespace Game::Props
