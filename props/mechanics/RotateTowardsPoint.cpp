/*
 * Eases an object's rotation about z towards a target each frame. Without a target it keeps its
 * current rotation.
 */
#include "props/mechanics/RotateTowardsPoint.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void RotateTowardsPoint::Update() {
  if (!target) return;
  const engine::Vector3 p = transform()->position(), t = target->position();
  // The angle from the x axis: a target one unit right and one up gives 45 degrees.
  const float toward = std::atan2(t.y - p.y, t.x - p.x) * engine::Mathf::Rad2Deg;
  // At 60 frames a second the share is 5/60, about 8% of the remaining turn, so it slows as it
  // nears.
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0, 0, toward),
                                                     engine::Time::deltaTime() * kTurnRate));
}

void RotateTowardsPoint::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("target", target);
}

}  // namespace Game::Props
