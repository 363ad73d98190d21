/*
 * Builds a capsule from a box capped by two circles, after scaling the size by the lengths of the
 * transform's axes. The setters refuse bad values, ignore unchanged ones and mark the shape dirty,
 * and loading uses them too.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/detail/ShapeParams.h"
#include "engine/physics/detail/WorldShape.h"
#include "engine/scene/Fields.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 s) {
  if (!detail::ValidSize(kTypeName, s) || s == size_) return;
  size_ = s;
  MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  if (d != CapsuleDirection2D::Vertical && d != CapsuleDirection2D::Horizontal) {
    Log::Warning("CapsuleCollider2D: unknown direction " + std::to_string(static_cast<int>(d)) + "; keeping " +
                 (direction_ == CapsuleDirection2D::Vertical ? "Vertical" : "Horizontal"));
    return;
  }
  if (d == direction_) return;
  direction_ = d;
  MarkShapeDirty();
}

void CapsuleCollider2D::SerializeFields(Fields& f) {
  Collider2D::SerializeFields(f);
  Vector2 s = size_;
  f("size", s);
  // Direction is saved as a name but may be loaded as a name or a number, so writing ends here.
  if (f.writing()) {
    f.node()["direction"] = direction_ == CapsuleDirection2D::Vertical ? "Vertical" : "Horizontal";
    return;
  }
  SetSize(s);
  if (!f.has("direction") || f.node()["direction"].is_null()) return;
  const nlohmann::json& j = f.node()["direction"];
  if (j == "Vertical" || j == 0) SetDirection(CapsuleDirection2D::Vertical);
  else if (j == "Horizontal" || j == 1) SetDirection(CapsuleDirection2D::Horizontal);
  else
    Log::Warning("CapsuleCollider2D: direction must be \"Vertical\" or \"Horizontal\" (got " + j.dump() +
                 "); keeping the old one");
}

void CapsuleCollider2D::BuildShape(const Matrix4x4& m, detail::WorldShape& out) const {
  const auto xf = detail::Affine2D::FromMatrix(m);
  const float sx = xf.axisX().magnitude(), sy = xf.axisY().magnitude();
  // A collapsed axis cannot be normalised, so the shape stays empty; the negated tests also catch
  // NaN.
  if (!(sx > 0) || !(sy > 0)) return;
  const b2Vec2 ux = detail::ToB2(xf.axisX() / sx), uy = detail::ToB2(xf.axisY() / sy);
  const float w = size_.x * sx, h = size_.y * sy;
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float r = (vertical ? w : h) * 0.5f;
  // Vertical, size 1 x 3 at unit scale gives r 0.5 and half 1: a 1 x 2 box with circles 1 above
  // and below the centre. At size 3 x 1 half clamps to 0 and one circle of radius 1.5 remains.
  const float half = std::max(0.0f, (vertical ? h : w) * 0.5f - r);
  const b2Vec2 along = vertical ? uy : ux, across = vertical ? ux : uy;
  const b2Vec2 c = xf.Apply(offset());
  if (half > 0) out.AddBox(c, across, along, r, half);
  out.AddCircle(c + half * along, r);
  if (half > 0) out.AddCircle(c - half * along, r);
}

}  // namespace engine
