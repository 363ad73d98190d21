/*
 * Gives the collider base a single world-space circle, with a radius that changes only through
 * SetRadius, even when loading.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/detail/ShapeParams.h"
#include "engine/physics/detail/WorldShape.h"
#include "engine/scene/Fields.h"

namespace engine {

void CircleCollider2D::SetRadius(float r) {
  if (!detail::ValidLength(kTypeName, "radius", r) || r == radius_) return;
  radius_ = r;
  MarkShapeDirty();
}

void CircleCollider2D::SerializeFields(Fields& f) {
  Collider2D::SerializeFields(f);
  float r = radius_;
  f("radius", r);
  if (f.reading()) SetRadius(r);
}

void CircleCollider2D::BuildShape(const Matrix4x4& m, detail::WorldShape& out) const {
  const auto xf = detail::Affine2D::FromMatrix(m);
  // The centre goes through the whole matrix, while the radius gets one factor, so the result
  // stays a circle.
  out.AddCircle(xf.Apply(offset()), radius_ * detail::CircleScale(xf.axisX(), xf.axisY()));
}

}  // namespace engine
