#pragma once
// Collider2D: the shape a scene object offers to hit tests and overlap queries
// (see Physics2D). The shape follows the object's world transform (position,
// z rotation, scale); its world form is rebuilt lazily, only when the
// transform or a shape setting changed since it was last used.
//
// A collider takes part in queries while it is enabled and its object is
// active in the hierarchy. Its layer is its object's layer.
// Fields: "offset", "isTrigger" (and each shape's own).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct ContactFilter2D;
class Rigidbody2D;

namespace detail {
struct ColliderState;
struct WorldShape;
class ColliderTree;
}  // namespace detail

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Local offset of the shape from the object's pivot.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 o);
  // Triggers are found by queries only while Physics2D::queriesHitTriggers.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on) { isTrigger_ = on; }

  // World-space bounding box; z is the object's world z, with no depth.
  Bounds bounds() const;
  // The object's world z, which orders query results (smaller is nearer).
  float worldZ() const;
  // Whether the point lies in this collider's shape (edges count); false
  // while the collider takes no part in queries.
  bool OverlapPoint(Vector2 worldPoint) const;
  // Whether the two shapes overlap now (touching counts); false when either
  // takes no part in queries.
  bool IsTouching(const Collider2D* other) const;
  // Physics2D::OverlapCollider on this collider.
  int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
  // The Rigidbody2D on this object or the nearest parent, or null.
  Rigidbody2D* attachedRigidbody() const;

  void SerializeFields(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Engine internals: the current world shape (rebuilt here when stale).
  const detail::WorldShape& worldShape() const;

 protected:
  Collider2D();
  // A shape setting changed: rebuild before the next use.
  void MarkShapeDirty();
  // Appends this collider's pieces, in world space, for the given matrix.
  virtual void BuildShape(const Matrix4x4& localToWorld, detail::WorldShape& out) const = 0;

 private:
  friend class detail::ColliderTree;
  std::unique_ptr<detail::ColliderState> state_;
  Vector2 offset_;
  bool isTrigger_ = false;
};

}  // namespace engine
