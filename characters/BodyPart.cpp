/*
 * Swings a piece around its parent's origin, working from startPos each time so that tilts never
 * add up.
 */
#include "characters/BodyPart.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void BodyPart::Awake() {
  if (!initialised_) Init();
}

void BodyPart::Init() {
  startPos = transform()->localPosition();
  initialised_ = true;
}

// The minus sign turns clockwise: at multiplier 1, 90 degrees moves a piece resting at (0, 1) to
// (1, 0).
void BodyPart::TiltPart(float angle, engine::Vector3) {
  const float rad = -(rotationMultiplier * angle) * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  transform()->SetLocalPosition({startPos.x * c - startPos.y * s, startPos.x * s + startPos.y * c, startPos.z});
}

void BodyPart::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("rotationMultiplier", rotationMultiplier);
}

}  // namespace Game::Characters
