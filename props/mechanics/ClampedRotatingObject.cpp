/*
 * Turns finger travel into a crank angle and lets an effect follow it. A press stores the starting
 * point, each drag event adds its own small step to the clamped angle, and the part of the step
 * that survived the clamp is added to vfxAngle. IUpdate then eases the effect towards that target
 * frame by frame, also after the finger has gone.
 */
#include "props/mechanics/ClampedRotatingObject.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void ClampedRotatingObject::Init() { IObject::Init(); }

Core::IObject* ClampedRotatingObject::OnPointerDown(engine::Vector2 point, int) {
  startPosition = endPosition = point;
  direction = {0, 0};
  dir = 1;
  startAngle = angle;
  return this;
}

Core::IObject* ClampedRotatingObject::OnPointerDrag(engine::Vector2 point, int) {
  endPosition = point;
  direction = point - startPosition;
  // The sense of the turn from the world points themselves.
  dir = startPosition.x * point.y - startPosition.y * point.x > 0 ? -1 : 1;
  // The distance sets the size of the step and dir its sign. Half a world unit is about 8.6
  // degrees, so from 40 with dir 1 the sum of 48.6 is cut to 45.
  angle = engine::Mathf::Clamp(angle + direction.magnitude() * dir * kTurnRate, kMinAngle, kMaxAngle);
  transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
  // Measured after the clamp, so pushing on against a limit does not turn the effect any further.
  const float turned = angle - startAngle;
  vfxAngle += inverseDeltaAngle ? -turned : turned;
  // The next event is measured from here; otherwise travel already counted would be added again.
  startPosition = endPosition;
  startAngle = angle;
  return this;
}

Core::IObject* ClampedRotatingObject::OnPointerUp(engine::Vector2 point, int) {
  endPosition = point;
  return this;
}

void ClampedRotatingObject::IUpdate() {
  if (vfxCloud) {
    engine::Transform* t = vfxCloud->transform();
    const float z = t->localEulerAngles().z;
    // Picks the turn equal to vfxAngle that lies nearest to z. With z at 350 and vfxAngle at -30
    // the target is 330, a turn of 20 degrees back instead of 380.
    const float target = z + engine::Mathf::DeltaAngle(z, vfxAngle);
    const float next = engine::Mathf::SmoothDamp(z, target, currentVelocity, kEffectSmoothTime,
                                                 std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
    t->SetLocalRotation(engine::Quaternion::Euler(0, 0, next));
  }
  IObject::IUpdate();
}

void ClampedRotatingObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("vfxCloud", vfxCloud);
  f("inverseDeltaAngle", inverseDeltaAngle);
}

}  // namespace Game::Props
