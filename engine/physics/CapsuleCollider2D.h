#pragma once
// A capsule filling `size`: round ends along `direction` (top and bottom when
// Vertical), never thinner than a circle. Scale stretches the size first, so
// the ends stay round. Fields: "size", "direction" ("Vertical"/"Horizontal"
// or 0/1).
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CapsuleCollider2D)
 public:
  CapsuleCollider2D() = default;

  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);  // negative or non-finite sizes are refused
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D d);

  void SerializeFields(Fields& f) override;

 protected:
  void BuildShape(const Matrix4x4& localToWorld, detail::WorldShape& out) const override;

 private:
  Vector2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
