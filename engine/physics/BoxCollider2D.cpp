/*
 * Turns a box's size and edge radius into convex pieces and circles in world space. The setters
 * refuse bad values, skip unchanged ones and mark the shape dirty, and the base class calls
 * BuildShape when the shape is next needed. Loading goes through the same setters.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/detail/ShapeParams.h"
#include "engine/physics/detail/WorldShape.h"
#include "engine/scene/Fields.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 s) {
  if (!detail::ValidSize(kTypeName, s) || s == size_) return;
  size_ = s;
  MarkShapeDirty();
}

void BoxCollider2D::SetEdgeRadius(float r) {
  if (!detail::ValidLength(kTypeName, "edgeRadius", r) || r == edgeRadius_) return;
  edgeRadius_ = r;
  MarkShapeDirty();
}

void BoxCollider2D::SerializeFields(Fields& f) {
  Collider2D::SerializeFields(f);
  Vector2 s = size_;
  float r = edgeRadius_;
  f("size", s);
  f("edgeRadius", r);
  if (f.reading()) {
    SetSize(s);
    SetEdgeRadius(r);
  }
}

void BoxCollider2D::BuildShape(const Matrix4x4& m, detail::WorldShape& out) const {
  const auto xf = detail::Affine2D::FromMatrix(m);
  const Vector2 o = offset();
  const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  // Corners through the full matrix, so a skewing parent gives the
  // parallelogram the sprite really covers.
  auto rect = [&](float ex, float ey) {
    const b2Vec2 p[4] = {xf.Apply({o.x - ex, o.y - ey}), xf.Apply({o.x + ex, o.y - ey}),
                         xf.Apply({o.x + ex, o.y + ey}), xf.Apply({o.x - ex, o.y + ey})};
    out.AddConvex(p, 4);
  };
  if (edgeRadius_ <= 0) {
    rect(hx, hy);
    return;
  }
  // Rounded: two crossed rectangles and a circle at each corner.
  const float r = edgeRadius_;
  // With size 2 x 1 and radius 0.25 the rectangles are 2.5 x 1 and 2 x 1.5, which leaves only the
  // four rounded corners for the circles.
  rect(hx + r, hy);
  rect(hx, hy + r);
  const float rw = r * detail::CircleScale(xf.axisX(), xf.axisY());
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) out.AddCircle(xf.Apply({o.x + sx * hx, o.y + sy * hy}), rw);
}

}  // namespace engine
