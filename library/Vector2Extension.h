#pragma once
// The 2D counterparts of Vector3Extension.
#include "library/Easing.h"
#include "engine/core/Math.h"

namespace Library {

struct Vector2Extension {
  // Scratch result of Lerp; every call overwrites it.
  static engine::Vector2 tmp;

  static engine::Vector2 SetX(engine::Vector2 v, float x) { return {x, v.y}; }
  static engine::Vector2 SetY(engine::Vector2 v, float y) { return {v.x, y}; }
  static engine::Vector2 SetXY(engine::Vector2 /*v*/, float x, float y) { return {x, y}; }

  // t is clamped to 0..1.
  static engine::Vector2 Lerp(Core::EasingFunction easing, engine::Vector2 start, engine::Vector2 end, float t);
  // Counter-clockwise about origin.
  static engine::Vector2 Rotate(engine::Vector2 v, engine::Vector2 origin, float degrees);
};

}  // namespace Library
