#pragma once
// Copies of positions with one part changed, eased blends and 2D rotation.
#include "library/Easing.h"
#include "engine/core/Math.h"

namespace Library {

struct Vector3Extension {
  // Scratch result of Lerp; every call overwrites it.
  static engine::Vector3 tmp;

  static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
  static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
  static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
  static engine::Vector3 SetXYZ(engine::Vector3 /*v*/, float x, float y, float z) { return {x, y, z}; }
  static engine::Vector3 Clone(engine::Vector3 v) { return v; }

  // Each coordinate along the curve; t is clamped to 0..1.
  static engine::Vector3 Lerp(Core::EasingFunction easing, engine::Vector3 start, engine::Vector3 end, float t);
  // Counter-clockwise about a point in the xy plane; the result has z = 0.
  static engine::Vector3 Rotate2D(engine::Vector3 v, engine::Vector2 origin, float degrees);
};

}  // namespace Library
