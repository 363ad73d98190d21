#pragma once
// Splits a polygon outline into convex pieces Box2D can test: the outline
// itself when it is already convex and small enough, else triangles.
#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

// Pieces of a simple polygon (either winding). Returns false when the outline
// could not be split completely (it crosses itself); the pieces found so far
// are still returned.
bool SplitConvex(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces);

}  // namespace engine::detail
