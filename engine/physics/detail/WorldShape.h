#pragma once
// A collider's shape in world space: a union of convex polygons and circles.
// Every collider type (and every query shape) is reduced to this form, so the
// exact tests below are the only geometry the queries need.
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/Math.h"

namespace engine::detail {

// The 2D part of a world matrix: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2D FromMatrix(const Matrix4x4& m) {
    return {m.at(0, 0), m.at(1, 0), m.at(0, 1), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
  }
  b2Vec2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 axisX() const { return {a, b}; }
  Vector2 axisY() const { return {c, d}; }
};

struct WorldShape {
  std::vector<b2PolygonShape> polygons;
  std::vector<b2CircleShape> circles;
  b2AABB aabb{};
  float z = 0;

  void Clear();
  bool empty() const { return polygons.empty() && circles.empty(); }
  // Any winding. Degenerate pieces (no area, more than 8 points) are dropped.
  void AddConvex(const b2Vec2* pts, int count);
  void AddCircle(b2Vec2 center, float radius);
  // An oriented rectangle: centre, unit axes and half extents along them.
  void AddBox(b2Vec2 center, b2Vec2 axisX, b2Vec2 axisY, float hx, float hy);
  // Recomputes the bounding box; call after the pieces are in.
  void Finish();

  // Boundary counts as inside.
  bool Contains(b2Vec2 p) const;
  // Nearest entry along p1->p2 (fraction of that segment); a ray that starts
  // inside a piece does not hit that piece.
  bool RayCast(b2Vec2 p1, b2Vec2 p2, float& fraction, b2Vec2& normal) const;
  // Touching counts as overlapping.
  bool Overlaps(const WorldShape& other) const;
};

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine::detail
