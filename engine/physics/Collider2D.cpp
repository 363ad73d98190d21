/*
 * Holds a lazily built world shape for each collider and registers the collider with the shared
 * ColliderTree while it is enabled. A changed setting raises a dirty flag and tells the tree,
 * while a changed transform is noticed by comparing version numbers when the shape is next read.
 * Bounds, depth and overlap tests all read worldShape(), so they follow the current transform.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/ColliderTree.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

Collider2D::Collider2D() : state_(std::make_unique<detail::ColliderState>()) {}

// Removed here as well as in OnDisable, so the tree keeps no pointer to a destroyed collider.
Collider2D::~Collider2D() { detail::ColliderTree::Get().Remove(this); }

void Collider2D::SetOffset(Vector2 o) {
  if (!std::isfinite(o.x) || !std::isfinite(o.y)) {
    Log::Warning(std::string(TypeName()) + ": offset must be finite; keeping the old one");
    return;
  }
  if (o == offset_) return;
  offset_ = o;
  MarkShapeDirty();
}

void Collider2D::MarkShapeDirty() {
  state_->shapeDirty = true;
  detail::ColliderTree::Get().MarkDirty(this);
}

// Const, yet it may rebuild the cached shape, so a reference from an earlier call shows the new
// contents.
const detail::WorldShape& Collider2D::worldShape() const {
  detail::ColliderState& s = *state_;
  const Transform* t = transform();
  if (!t) {  // not attached yet: nothing to follow
    s.shape.Clear();
    return s.shape;
  }
  const unsigned v = t->changeVersion();
  if (s.shapeDirty || s.builtVersion != v) {
    const Matrix4x4& m = t->localToWorldMatrix();
    s.shape.Clear();
    s.shape.z = m.at(2, 3);
    BuildShape(m, s.shape);
    s.shape.Finish();
    s.builtVersion = v;
    s.shapeDirty = false;
  }
  return s.shape;
}

Bounds Collider2D::bounds() const {
  const detail::WorldShape& s = worldShape();
  Bounds b;
  // With no pieces there is no box to report, so the object's position stands in, or the origin
  // when unattached.
  if (s.empty()) {
    b.center = transform() ? transform()->position() : Vector3{};
    return b;
  }
  b.SetMinMax({s.aabb.lowerBound.x, s.aabb.lowerBound.y, s.z}, {s.aabb.upperBound.x, s.aabb.upperBound.y, s.z});
  return b;
}

float Collider2D::worldZ() const { return worldShape().z; }

bool Collider2D::OverlapPoint(Vector2 p) const {
  return isActiveAndEnabled() && worldShape().Contains(detail::ToB2(p));
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  if (!other || other == this || !isActiveAndEnabled() || !other->isActiveAndEnabled()) return false;
  return worldShape().Overlaps(other->worldShape());
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
  return Physics2D::OverlapCollider(this, filter, results);
}

// Looked up on each call, so a change of parent needs no notification.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

void Collider2D::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  Vector2 o = offset_;
  f("offset", o);
  f("isTrigger", isTrigger_);
  // Loaded into a copy first, so SetOffset can refuse a non-finite value and mark the shape dirty.
  if (f.reading()) SetOffset(o);
}

void Collider2D::OnEnable() { detail::ColliderTree::Get().Add(this); }

void Collider2D::OnDisable() { detail::ColliderTree::Get().Remove(this); }

}  // namespace engine
