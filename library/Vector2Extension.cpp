/*
 * Blends 2D points along an easing curve and rotates them about a chosen origin.
 */
#include "library/Vector2Extension.h"

#include <cmath>

namespace Library {

engine::Vector2 Vector2Extension::tmp;

engine::Vector2 Vector2Extension::Lerp(Core::EasingFunction easing, engine::Vector2 start, engine::Vector2 end,
                                       float t) {
  // An empty function would throw when called, so linear stands in.
  if (!easing) easing = Core::Easing::Linear;
  t = engine::Mathf::Clamp01(t);
  tmp = {easing(start.x, end.x, t), easing(start.y, end.y, t)};
  return tmp;
}

engine::Vector2 Vector2Extension::Rotate(engine::Vector2 v, engine::Vector2 origin, float degrees) {
  constexpr float kDegToRad = 0.017453292f;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  // Rotating (2, 1) about (1, 1) by 90 degrees: dx = 1, dy = 0, giving about (1, 2).
  const float dx = v.x - origin.x, dy = v.y - origin.y;
  return {origin.x + dx * c - dy * s, origin.y + dx * s + dy * c};
}

}  // namespace Library
