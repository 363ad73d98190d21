#pragma once
// A rectangle centred on the collider's offset, optionally grown by a rounded
// edge of `edgeRadius` all round. Fields: "size", "edgeRadius".
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)
 public:
  BoxCollider2D() = default;

  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);  // negative or non-finite sizes are refused
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r);

  void SerializeFields(Fields& f) override;

 protected:
  void BuildShape(const Matrix4x4& localToWorld, detail::WorldShape& out) const override;

 private:
  Vector2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace engine
