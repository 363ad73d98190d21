/*
 * Moves a handle between its rack and a patient's hand. During a drag OnPositionUpdate tethers it
 * to the rack; OnReleased then either settles it in the hand and tells the machine, or sends it
 * back through BackToHolder. While something other than the rack holds it, IUpdate watches the
 * distance and returns it once it is out of reach. These steps call FindRack first, because the
 * rack or machine may not have been found during Init.
 */
#include "hospital/IOVirusMachineHandle.h"

#include <cmath>

#include "core/ID.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/IEVirusMachine.h"
#include "hospital/IORackTool.h"
#include "hospital/IObjectHolder.h"

namespace Game::inline Hospital {

void IOVirusMachineHandle::Init() {
  IObject::Init();
  id = Core::ID::MACHINEHANDLE;
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER});
  // Remembered so that BackToHolder can undo the order given in the hand.
  if (engine::SpriteRenderer* r = spriteRenderer.get()) restingOrder_ = r->sortingOrder();
  FindRack();
}

void IOVirusMachineHandle::FindRack() {
  // Authored on its machine's rack, it belongs to both (the rack may take it
  // in only after this handle's own set-up).
  if (!handleHolder.get())
    if (auto* h = dynamic_cast<IObjectHolder*>(Parent())) handleHolder = h;
  if (!machine.get()) machine = GetComponentInParent<IEVirusMachine>(true);
}

void IOVirusMachineHandle::SetSortingOrder(int order) {
  if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetSortingOrder(order);
}

bool IOVirusMachineHandle::IsHeldByPatient() const {
  return Parent() && Parent()->id == Core::ID::CHARACTER;
}

// Measures in the x-y plane and ignores depth. With moveRadius 3, an offset of (2, 2) is about
// 2.83 and within reach, while (3, 1) is about 3.16 and out. Without a rack nothing counts as out
// of reach.
bool IOVirusMachineHandle::OutOfReach() const {
  const IObjectHolder* h = handleHolder.get();
  if (!h) return false;
  const engine::Vector3 at = h->transform()->position(), p = transform()->position();
  return std::hypot(p.x - at.x, p.y - at.y) > moveRadius;
}

engine::Vector3 IOVirusMachineHandle::OnPositionUpdate(engine::Vector3 newPosition) {
  FindRack();
  if (IObjectHolder* h = handleHolder.get())
    newPosition = IORackTool::Tethered(newPosition, h->transform()->position(), moveRadius, true);
  return IObject::OnPositionUpdate(newPosition);
}

void IOVirusMachineHandle::BackToHolder() {
  IObjectHolder* h = handleHolder.get();
  if (!h || Parent() == static_cast<Core::IEntity*>(h)) return;
  SetSortingOrder(restingOrder_);
  SetLocalRotationLerped(engine::Quaternion::identity());
  // The rack makes itself the parent and moves the handle to its hold point, but only when its
  // holdObject is empty.
  h->OnHandleInteractee(this);
}

void IOVirusMachineHandle::IUpdate() {
  IObject::IUpdate();
  FindRack();
  if (IsSelected() || !Parent() || Parent() == static_cast<Core::IEntity*>(handleHolder.get())) return;
  // The patient dragged away pulls the handle off.
  if (OutOfReach()) BackToHolder();
}

void IOVirusMachineHandle::OnReleased() {
  FindRack();
  // Resting on its rack (the room settling at load) it stays put.
  if (!IsSelected() && Parent() && Parent() == static_cast<Core::IEntity*>(handleHolder.get())) return;
  IObject::OnReleased();
  // No parent after the base handling means that nothing took the handle.
  if (!Parent()) {
    BackToHolder();
    return;
  }
  if (!IsHeldByPatient()) return;
  // The hand's picture is the lower arm's child; the handle shows above it.
  int handOrder = 0;
  if (engine::Transform* arm = transform()->parent())
    for (engine::SpriteRenderer* r : arm->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false))
      if (r != spriteRenderer.get() && !r->transform()->IsChildOf(transform())) handOrder = std::max(handOrder, r->sortingOrder());
  // The handle's own renderers are left out of the maximum, or its last order would push it higher
  // on each release. With arm sprites at 4 and 7 the handle gets 8; with none above 0 it gets 1.
  SetSortingOrder(handOrder + 1);
  if (SoundManager* sounds = HeldSystem() && HeldSystem()->Audio() ? HeldSystem()->Audio() : SoundManager::Instance())
    sounds->PlayOneShot(attachSound);
  engine::DOLocalMove(transform(), localPositionInHand, kToHandSeconds);
  engine::DOLocalRotate(transform(), {0, 0, rotationInHand}, kToHandSeconds);
  // The machine is told at once, while the half-second move into the hand is still running.
  if (IEVirusMachine* m = machine.get()) m->OnHandlerAttached();
}

void IOVirusMachineHandle::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("handleHolder", handleHolder);
  f("moveRadius", moveRadius);
  f("attachSound", attachSound);
  f.ref("machine", machine);
  f("localPositionInHand", localPositionInHand);
  f("rotationInHand", rotationInHand);
  f.ref("spriteRenderer", spriteRenderer);
}

}  // namespace Game::Hospital
