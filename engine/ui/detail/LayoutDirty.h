#pragma once
// A shared "something that affects layout changed" flag, cleared by the
// canvas layout pass.
namespace engine::detail {
void MarkLayoutDirty();
bool LayoutDirty();
void ClearLayoutDirty();
// Per-axis access to a Vector2 (0: x, 1: y).
}  // namespace engine::detail

#include "engine/core/Math.h"

namespace engine::detail {
inline float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace engine::detail
