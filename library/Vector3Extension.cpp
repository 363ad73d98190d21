/*
 * Blends 3D points along an easing curve and rotates them in the xy plane using the 2D helper.
 */
#include "library/Vector3Extension.h"

#include "library/Vector2Extension.h"

namespace Library {

engine::Vector3 Vector3Extension::tmp;

engine::Vector3 Vector3Extension::Lerp(Core::EasingFunction easing, engine::Vector3 start, engine::Vector3 end,
                                       float t) {
  // Calling an empty function would throw, so linear replaces it.
  if (!easing) easing = Core::Easing::Linear;
  t = engine::Mathf::Clamp01(t);
  tmp = {easing(start.x, end.x, t), easing(start.y, end.y, t), easing(start.z, end.z, t)};
  return tmp;
}

engine::Vector3 Vector3Extension::Rotate2D(engine::Vector3 v, engine::Vector2 origin, float degrees) {
  // Only x and y take part in the rotation.
  const engine::Vector2 r = Vector2Extension::Rotate(v, origin, degrees);
  return {r.x, r.y, 0.0f};
}

}  // namespace Library
