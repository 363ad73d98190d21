#pragma once
// One hit of a Physics2D ray cast. Converts to false when nothing was hit.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;     // where the ray entered the shape (the origin when it started inside)
  Vector2 normal;    // surface normal there; against the ray when it started inside
  float distance = 0;  // from the origin along the ray
  float fraction = 0;  // distance / the cast's distance (0 for an unbounded cast)

  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
};

}  // namespace engine
