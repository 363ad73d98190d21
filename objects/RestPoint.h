#pragma once
// Where a sittable or holdable object rests: chairs subtract `restPoint`
// from the seat position when they place it; the character hands read the
// rest (rotation, mirroring, facing).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

class RestPoint : public engine::Component {
  ENGINE_COMPONENT(RestPoint)
 public:
  engine::Vector2 restPoint;
  float rotationInDegrees = 0;
  bool flipEntity = false;
  bool isRightFacing = false;

  void SerializeFields(engine::Fields& f) override {
    Component::SerializeFields(f);
    f("restPoint", restPoint);
    f("rotationInDegrees", rotationInDegrees);
    f("flipEntity", flipEntity);
    f("isRightFacing", isRightFacing);
  }
};

}  // namespace Game::Objects