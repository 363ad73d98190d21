#pragma once
// One link of a robot arm: it turns about its own z axis and names the next
// link towards the tip.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game::inline Hospital {

class Joint : public engine::Component {
  ENGINE_COMPONENT(Joint)
 public:
  // The next joint towards the tip; none at the last.
  engine::Ref<Joint> childJoint;

  // Turns the joint by `degrees` about its forward (z) axis.
  void Rotate(float degrees);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
