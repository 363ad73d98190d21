/*
 * Cuts a polygon outline into convex pieces by ear clipping. SplitConvex drops repeated
 * neighbouring points, turns the ring counter-clockwise and passes it on whole if it is small and
 * convex; otherwise it clips triangles. The convexity and ear tests read a positive Cross as a
 * left turn, so they need that winding. Pieces are appended to the caller's vector, which is not
 * cleared first.
 */
#include "engine/physics/detail/Triangulate.h"

#include <cmath>

namespace engine::detail {

namespace {
constexpr int kMaxConvexPiece = 8;  // Box2D's polygon vertex limit

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Twice the shoelace area, positive when counter-clockwise: the unit square gives 2.
float SignedArea2(const std::vector<Vector2>& p) {
  float s = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % n];
    s += a.x * b.y - a.y * b.x;
  }
  return s;
}

bool IsConvexCCW(const std::vector<Vector2>& p) {
  for (size_t i = 0, n = p.size(); i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
  return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

bool SplitConvex(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces) {
  std::vector<Vector2> ring;
  ring.reserve(outline.size());
  for (const Vector2& v : outline) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    if (ring.empty() || ring.back() != v) ring.push_back(v);
  }
  while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  // An empty outline succeeds with no pieces; one or two remaining points fail.
  if (ring.size() < 3) return ring.empty();
  float area2 = SignedArea2(ring);
  if (area2 == 0) return false;
  if (area2 < 0) std::vector<Vector2>(ring.rbegin(), ring.rend()).swap(ring);

  if (ring.size() <= kMaxConvexPiece && IsConvexCCW(ring)) {
    pieces.push_back(ring);
    return true;
  }

  // Ear clipping: cut off a convex corner whose triangle holds no other
  // vertex, until three are left.
  std::vector<Vector2> v = ring;
  // Ends the search when no ear turns up: 10 points allow 108 steps.
  size_t guard = v.size() * v.size() + 8;
  size_t i = 0;
  while (v.size() > 3 && guard-- > 0) {
    size_t n = v.size();
    size_t ip = (i + n - 1) % n, in = (i + 1) % n;
    float turn = Cross(v[ip], v[i], v[in]);
    bool ear = false;
    if (turn == 0) {
      v.erase(v.begin() + static_cast<long>(i));  // collinear: no area to keep
      i %= v.size();
      continue;
    }
    if (turn > 0) {
      ear = true;
      // Edges count as inside, so a vertex that only touches the triangle also blocks the cut.
      for (size_t k = 0; k < n && ear; ++k)
        if (k != ip && k != i && k != in && InTriangle(v[k], v[ip], v[i], v[in])) ear = false;
    }
    if (ear) {
      pieces.push_back({v[ip], v[i], v[in]});
      v.erase(v.begin() + static_cast<long>(i));
      // Back to the previous corner, whose angle has just changed: cutting corner 0 of 6 leaves 5
      // and sets i to 4.
      i = (i + v.size() - 1) % v.size();
    } else {
      i = (i + 1) % n;
    }
  }
  // A flat last triangle is left out, yet the split counts as complete.
  if (v.size() == 3) {
    if (Cross(v[0], v[1], v[2]) > 0) pieces.push_back(v);
    return true;
  }
  return false;
}

}  // namespace engine::detail
