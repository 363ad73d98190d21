#pragma once
// An arm or leg that sways while its character is dragged: it turns about
// its own joint, against the drag, by rotationMultiplier times the angle.
#include "characters/BodyPart.h"

namespace Game::inline Characters {

class LimbBodyPart : public BodyPart {
  ENGINE_COMPONENT(LimbBodyPart)
 public:
  // The resting world z angle in degrees, taken by Init.
  float startAngle = 0;

  void Init() override;
  // Local z rotation becomes (startAngle - angle) x rotationMultiplier.
  void TiltPart(float angle, engine::Vector3 pivot) override;
};

}  // namespace Game::Characters