#pragma once
// A circle around the collider's offset. Under non-uniform scale the radius
// follows the larger axis. Fields: "radius".
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D)
 public:
  CircleCollider2D() = default;

  float radius() const { return radius_; }
  void SetRadius(float r);  // negative or non-finite radii are refused

  void SerializeFields(Fields& f) override;

 protected:
  void BuildShape(const Matrix4x4& localToWorld, detail::WorldShape& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
