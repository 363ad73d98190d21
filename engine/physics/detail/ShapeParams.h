#pragma once
// Checks shared by the collider setters: bad sizes are logged and refused.
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Log.h"

namespace engine::detail {

inline bool ValidLength(const char* type, const char* what, float v) {
  if (std::isfinite(v) && v >= 0) return true;
  Log::Warning(std::string(type) + ": " + what + " must be finite and >= 0 (got " + std::to_string(v) +
               "); keeping the old value");
  return false;
}

inline bool ValidSize(const char* type, Vector2 s) {
  if (std::isfinite(s.x) && std::isfinite(s.y) && s.x >= 0 && s.y >= 0) return true;
  Log::Warning(std::string(type) + ": size must be finite and >= 0 (got " + std::to_string(s.x) + ", " +
               std::to_string(s.y) + "); keeping the old value");
  return false;
}

// How much a circle's radius grows under this matrix: the larger axis scale.
inline float CircleScale(Vector2 axisX, Vector2 axisY) { return std::max(axisX.magnitude(), axisY.magnitude()); }

}  // namespace engine::detail
