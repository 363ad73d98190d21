/*
 * Turns wheel rotation into door height. A wheel event moves the target height and scrolls the
 * rope at once, while IUpdate eases the door toward that target, so the door trails slightly
 * behind the wheel. Init has to run first, because it takes the closed height from where the door
 * is placed and subscribes to the wheel.
 */
#include "props/mechanics/IOJailDoor.h"

#include <algorithm>
#include <limits>

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "props/mechanics/RotatingWheel.h"

namespace Game::inline Props {

void IOJailDoor::Init() {
  IObject::Init();
  newPosition = LocalPosition();
  downYPosition = newPosition.y;
  if (rotatingWheel) {
    rotatingWheel->OnRotateEvent.AddListener([this](int dir, float deltaAngle) { JailMovement(dir, deltaAngle); });
    // Closed: it can only be raised.
    rotatingWheel->canRotate = RotatingWheel::RotateDirection::AntiClockwise;
  }
}

void IOJailDoor::JailMovement(int dir, float deltaAngle) {
  // `dir` gives the sign. A turn of 2 radians at the default speed of 0.25 shifts the target by
  // 0.5 units.
  const float step = dir * deltaAngle * moveSpeed;
  const float y = newPosition.y + step;
  if (rotatingWheel) {
    using RD = RotatingWheel::RotateDirection;
    // Tested on the height before clamping, so a direction is barred only once a turn has passed
    // an end. With ends 0 and 2, a y of 2.1 leaves only Clockwise and the target is stored as 2.
    rotatingWheel->canRotate = y < downYPosition ? RD::AntiClockwise : (y > upYPosition ? RD::Clockwise : RD::Both);
  }
  // std::clamp needs its low bound not above its high one. The max keeps that true when
  // `upYPosition` lies below the starting height; the door then stays put.
  newPosition.y = std::clamp(y, downYPosition, std::max(downYPosition, upYPosition));
  ropeOffset += step;
  if (ropeRenderer) {
    engine::MaterialPropertyBlock block;
    // The current block is read first so that its other properties survive the write.
    ropeRenderer->GetPropertyBlock(block);
    block.SetVector("_MainTex_Offset", {0, ropeOffset, 0});
    ropeRenderer->SetPropertyBlock(block);
  }
  if (rope)
    rope->SetLocalRotation(rope->localRotation() *
                           engine::Quaternion::Euler(0, 0, dir * deltaAngle * engine::Mathf::Rad2Deg));
}

void IOJailDoor::IUpdate() {
  IObject::IUpdate();
  // `currVel` carries the speed from frame to frame, so it must not be reset between calls.
  // Infinity means no speed limit.
  SetLocalPosition(engine::Vector3::SmoothDamp(LocalPosition(), newPosition, currVel, kSmoothTime,
                                               std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
}

bool IOJailDoor::OnObstructInteractee(Core::IObject* interactee) {
  if (!obstructCollider || !interactee || interactee->Bottom() <= Bottom()) return false;
  interactee->DropTo(obstructCollider->bounds().min().y, obstructCollider->transform()->position().z - 0.1f);
  return true;
}

// Touching the door pans the room; the door itself is not dragged.
Core::IObject* IOJailDoor::OnPointerDown(engine::Vector2 point, int pointerId) {
  Core::InteractiveSystem* room = ISystem();
  Core::IObject* layer = room ? room->scrollingListner.get() : nullptr;
  return layer ? layer->OnPointerDown(point, pointerId) : nullptr;
}

void IOJailDoor::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("rotatingWheel", rotatingWheel);
  f.ref("ropeRenderer", ropeRenderer);
  f("moveSpeed", moveSpeed);
  f("upYPosition", upYPosition);
  f.ref("rope", rope);
  f.ref("obstructCollider", obstructCollider);
}

}  // namespace Game::Props
