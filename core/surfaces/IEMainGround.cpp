/*
 * Sets an object down through the ground's depth rule, then checks it against limits worked out
 * once in Init. An object outside them gets a second, animated move back in. If it came from below
 * the scene, the end of that move releases it again, so one drop can pass through here twice.
 */
#include "core/surfaces/IEMainGround.h"

#include <limits>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace Core {

void IEMainGround::Init() {
  IEGround::Init();
  InteractiveSystem* room = ISystem();
  auto* sceneBox = room ? room->GetComponent<engine::BoxCollider2D>() : nullptr;
  // An infinite limit makes its comparison false, so that side never corrects anything.
  if (sceneBox) {
    const engine::Bounds b = sceneBox->bounds();
    leftLimit = b.min().x;
    rightLimit = b.max().x;
  } else {
    // Without the room's extent nothing is pulled in sideways.
    engine::Log::Warning(GetName() + ": the room has no box collider; objects are not kept inside its sides");
    leftLimit = -std::numeric_limits<float>::infinity();
    rightLimit = std::numeric_limits<float>::infinity();
  }
  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (!cam) {
    bottomLimit = -std::numeric_limits<float>::infinity();
    return;
  }
  // The orthographic size is half the view's height: a camera at y 0 with size 5 gives a bottom
  // limit of -5. With several camera tracks, the first one replaces the camera's y.
  const float ortho = cam->orthographicSize();
  if (room->multilevelCameraTracks.size() > 1) bottomLimit = room->multilevelCameraTracks.front() - ortho;
  else bottomLimit = cam->transform()->position().y - ortho;
}

bool IEMainGround::OnHandleInteractee(IObject* interactee) {
  if (!interactee) return false;
  IEGround::OnHandleInteractee(interactee);
  wasPlacedOutsideScene = false;

  bool corrected = false;
  engine::Vector3 target = interactee->Position();
  // Handled before the sides, because it replaces the whole target and would undo an x set
  // earlier. The clearance lifts the bottom above the limit, so the same test does not fire again
  // at that spot.
  if (interactee->Bottom() < bottomLimit) {
    interactee->SetLocalRotation(engine::Quaternion::identity());
    target = interactee->PositionAfterSettingBottom(bottomLimit);
    target.y += kBottomClearance;
    wasPlacedOutsideScene = true;
    corrected = true;
  }
  // With a left limit of -10 and a width of 4, x becomes -8. An object sticking out on both sides
  // is lined up with the left one.
  if (interactee->Left() < leftLimit) {
    target.x = leftLimit + interactee->Width() * 0.5f;
    corrected = true;
  } else if (interactee->Right() > rightLimit) {
    target.x = rightLimit - interactee->Width() * 0.5f;
    corrected = true;
  }
  if (!corrected) return true;

  target.z = GetZOrder(interactee->Bottom());
  LerpFunction curve = LerpFunction::GetLerpFunction(Easing::EaseInBack, 0.1f);
  // The callback runs when the move ends, so it checks the Ref in case the ground is gone by then.
  engine::Ref<IEMainGround> self(this);
  curve.OnFinish = [self](IObject* o) {
    if (IEMainGround* ground = self.get()) ground->OnReachingNewPosition(o);
  };
  interactee->MoveTo(target, curve, false);
  return true;
}

void IEMainGround::OnReachingNewPosition(IObject* interactee) {
  // Dropped below the scene: the drop rules run again from where it is now.
  if (wasPlacedOutsideScene && interactee) interactee->OnReleased();
}

}  // namespace Core
