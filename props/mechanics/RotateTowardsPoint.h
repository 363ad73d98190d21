#pragma once
// Turns its object, smoothly, to point its x axis at a target.
#include "engine/core/Component.h"

namespace Game::inline Props {

class RotateTowardsPoint : public engine::Component {
  ENGINE_COMPONENT(RotateTowardsPoint)
 public:
  static constexpr float kTurnRate = 5.0f;  // share of the way per second
  engine::Ref<engine::Transform> target;

  void Update() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props