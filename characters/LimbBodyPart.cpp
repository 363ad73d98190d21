#include "characters/LimbBodyPart.h"

#include "engine/core/Transform.h"

namespace Game::inline Characters {

void LimbBodyPart::Init() {
  BodyPart::Init();
  // Euler angles come as 0..360; a slight lean left (350) must scale as -10.
  startAngle = transform()->eulerAngles().z;
  if (startAngle > 180) startAngle -= 360;
}

void LimbBodyPart::TiltPart(float angle, engine::Vector3) {
  transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, (startAngle - angle) * rotationMultiplier));
}

}  // namespace Game::Characters