/*
 * Maps screen points into a rect's local space, tests them against the rect, and projects world
 * points to the screen. The hit test builds on the conversion, so a rect that cannot be converted
 * contains no point.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, Vector2& local) {
  if (!rt) return false;
  const Vector3 s = rt->lossyScale();
  // A scale near zero on x or y cannot be inverted.
  if (std::fabs(s.x) < 1e-8f || std::fabs(s.y) < 1e-8f) return false;
  // Uses the rect's own z, so an unrotated rect gets the point in its own plane.
  const Vector3 p = rt->InverseTransformPoint(Vector3(screen.x, screen.y, rt->position().z));
  local = {p.x, p.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rt, screen, local) && rt->rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world) {
  if (!cam) return {world.x, world.y};
  const Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace engine::RectTransformUtility
