/*
 * Collects convex polygons and circles in world coordinates and answers point, ray and overlap
 * queries on their union. Fill it in order: Clear, the Add calls, then Finish, because Contains
 * and Overlaps first reject by the bounding box Finish computes and could miss pieces added later.
 * RayCast tests the pieces without that box. The coordinates are already in world space, so Box2D
 * gets an identity transform. None of these methods reads or resets z.
 */
#include "engine/physics/detail/WorldShape.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine::detail {

namespace {
// Pieces smaller than this are no use to a hit test and would give Box2D
// undefined normals.
constexpr float kMinEdgeSq = 1e-12f;
constexpr float kMinArea = 1e-10f;

const b2Transform& Identity() {
  static const b2Transform xf = [] {
    b2Transform t;
    t.SetIdentity();
    return t;
  }();
  return xf;
}
}  // namespace

void WorldShape::Clear() {
  polygons.clear();
  circles.clear();
  aabb.lowerBound.SetZero();
  aabb.upperBound.SetZero();
}

// Convexity is up to the caller: only the count, finite values, spacing and area are checked here.
void WorldShape::AddConvex(const b2Vec2* pts, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return;
  b2Vec2 v[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) return;
    // Measured from the last point kept, so a run of tiny steps adds up until one is far enough
    // away.
    if (n > 0 && (pts[i] - v[n - 1]).LengthSquared() < kMinEdgeSq) continue;
    v[n++] = pts[i];
  }
  while (n > 1 && (v[0] - v[n - 1]).LengthSquared() < kMinEdgeSq) --n;
  if (n < 3) return;
  float area2 = 0;
  for (int i = 0; i < n; ++i) area2 += b2Cross(v[i], v[(i + 1) % n]);
  if (std::fabs(area2) * 0.5f < kMinArea) return;
  // Box2D wants the interior on the left of every edge.
  if (area2 < 0) std::reverse(v, v + n);

  // Added only after every check, so a refused outline leaves no half-filled piece.
  b2PolygonShape& s = polygons.emplace_back();
  s.m_radius = 0;  // exact edges, no skin
  s.m_count = n;
  b2Vec2 centroid(0, 0);
  for (int i = 0; i < n; ++i) {
    s.m_vertices[i] = v[i];
    b2Vec2 e = v[(i + 1) % n] - v[i];
    // This is (e.y, -e.x), which points outward on a counter-clockwise ring: a bottom edge (2, 0)
    // gives (0, -2), then (0, -1).
    b2Vec2 normal = b2Cross(e, 1.0f);
    normal.Normalize();
    s.m_normals[i] = normal;
    centroid += v[i];
  }
  s.m_centroid = (1.0f / static_cast<float>(n)) * centroid;
}

void WorldShape::AddCircle(b2Vec2 center, float radius) {
  // The negated test also refuses a NaN radius, which radius <= 0 would let through.
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
  b2CircleShape& c = circles.emplace_back();
  c.m_p = center;
  c.m_radius = radius;
}

// Mirrored axes give clockwise corners, which AddConvex reverses; a zero half extent leaves no
// area, so the box is dropped.
void WorldShape::AddBox(b2Vec2 center, b2Vec2 axisX, b2Vec2 axisY, float hx, float hy) {
  b2Vec2 ex = hx * axisX, ey = hy * axisY;
  b2Vec2 pts[4] = {center - ex - ey, center + ex - ey, center + ex + ey, center - ex + ey};
  AddConvex(pts, 4);
}

void WorldShape::Finish() {
  if (empty()) {
    aabb.lowerBound.SetZero();
    aabb.upperBound.SetZero();
    return;
  }
  // Starts inside out, so the first Combine takes over that piece's own bounds.
  aabb.lowerBound.Set(FLT_MAX, FLT_MAX);
  aabb.upperBound.Set(-FLT_MAX, -FLT_MAX);
  b2AABB piece;
  for (const auto& p : polygons) {
    p.ComputeAABB(&piece, Identity(), 0);
    aabb.Combine(piece);
  }
  for (const auto& c : circles) {
    c.ComputeAABB(&piece, Identity(), 0);
    aabb.Combine(piece);
  }
}

bool WorldShape::Contains(b2Vec2 p) const {
  if (empty() || p.x < aabb.lowerBound.x || p.x > aabb.upperBound.x || p.y < aabb.lowerBound.y ||
      p.y > aabb.upperBound.y)
    return false;
  for (const auto& s : polygons)
    if (s.TestPoint(Identity(), p)) return true;
  for (const auto& s : circles)
    if (s.TestPoint(Identity(), p)) return true;
  return false;
}

bool WorldShape::RayCast(b2Vec2 p1, b2Vec2 p2, float& fraction, b2Vec2& normal) const {
  b2RayCastInput in{p1, p2, 1.0f};
  bool hit = false;
  auto test = [&](const b2Shape& s) {
    b2RayCastOutput out;
    // The old fraction is compared only after a first hit, so the caller need not set it; on a
    // miss both outputs stay untouched.
    if (s.RayCast(&out, in, Identity(), 0) && (!hit || out.fraction < fraction)) {
      hit = true;
      fraction = out.fraction;
      normal = out.normal;
      // Shortens the ray for the remaining pieces: after a hit at 0.6, an entry at 0.8 is no
      // longer reported.
      in.maxFraction = out.fraction;
    }
  };
  for (const auto& s : polygons) test(s);
  for (const auto& s : circles) test(s);
  return hit;
}

bool WorldShape::Overlaps(const WorldShape& o) const {
  if (empty() || o.empty() || !b2TestOverlap(aabb, o.aabb)) return false;
  auto any = [&](const b2Shape& a) {
    for (const auto& s : o.polygons)
      if (b2TestOverlap(&a, 0, &s, 0, Identity(), Identity())) return true;
    for (const auto& s : o.circles)
      if (b2TestOverlap(&a, 0, &s, 0, Identity(), Identity())) return true;
    return false;
  };
  for (const auto& s : polygons)
    if (any(s)) return true;
  for (const auto& s : circles)
    if (any(s)) return true;
  return false;
}

}  // namespace engine::detail
