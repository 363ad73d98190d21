/*
 * Sorts a released object by its bottom: above the base line it drops onto the line, otherwise it
 * stays at its height with a graded depth. Admission by kind and position comes first, and nothing
 * is changed on a refusal. Accepted and loaded objects enter childrenList by an explicit Add, and
 * OnChildRemoved takes them out again. Init empties that list, so it has to run before objects are
 * put on the shelf.
 */
#include "core/surfaces/IEShelf.h"

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/DepthOrder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"

namespace Core {

engine::Vector3 IEShelf::Position() const { return transform()->position(); }

void IEShelf::Init() {
  IEGround::Init();
  lerpFunction = LerpFunction::GetGroundHitFunction();
  // The collider is centred on the shelf, so this is the distance from its bottom edge up to the
  // base line: height 4 and baseLine 1 give 3.
  newHeight = height * 0.5f + baseLine;
  childrenList.clear();
}

// Runs from z - depth at the bottom edge to z at the base line, which matches the depth of objects
// settled there. With newHeight 3 and depth 2, a bottom 1.5 up gets z - 1. The shelf's z is read
// on each call, so a shelf moved after Init still gives the right depth.
float IEShelf::GetZOrder(float bottom) {
  const float z = Position().z;
  if (newHeight == 0) return z - depth;
  return z - depth + depth * (bottom - Bottom()) / newHeight;
}

bool IEShelf::AdmitsObject(IObject* o) {
  switch (o->id) {
    case ID::CHARACTER:
    case ID::BABY_CHARACTER:
      return handleCharacter;
    case ID::PETCHARACTER:
      return handlePetCharacter;
    case ID::CHAIR:
    case ID::TOYCAR:
      return false;
    default:
      break;
  }
  // Carriers and groups by their own flag; groups also where the shelf
  // takes every group.
  if (o->IsHandledByTable()) return true;
  return o->IsGroup() && handleWrapper;
}

bool IEShelf::OnHandleInteractee(IObject* interactee) {
  if (!interactee || !AdmitsObject(interactee)) return false;
  // The object's position has to lie between the sides, whatever its width.
  const engine::Vector3 at = interactee->Position();
  if (at.x < Left() || at.x > Right()) return false;
  // With the default offset of 0.6, an object may stick out 0.6 sideways and 0.42 below. It is
  // then pulled in flush with the side it crosses.
  if (keepInsideColliderArea &&
      (interactee->Left() < Left() - boundaryOffset || interactee->Right() > Right() + boundaryOffset ||
       interactee->Bottom() < Bottom() - 0.7f * boundaryOffset))
    return false;

  const float base = Position().y + baseLine;
  engine::Vector3 target = at;
  if (keepInsideColliderArea) {
    if (interactee->Left() < Left()) target.x = interactee->PositionAfterSettingLeft(Left()).x;
    else if (interactee->Right() > Right()) target.x = interactee->PositionAfterSettingRight(Right()).x;
  }
  std::optional<LerpFunction> curve;
  if (interactee->Bottom() > base) {
    target.y = interactee->PositionAfterSettingBottom(base).y;
    target.z = Position().z;
    curve = lerpFunction;
  } else {
    float bottom = interactee->Bottom();
    // The raised height also feeds GetZOrder, so the object gets the front depth and not one
    // beyond it.
    if (bottom < Bottom()) {
      target.y += Bottom() - bottom;
      bottom = Bottom();
    }
    target.z = GetZOrder(bottom);
  }
  interactee->MoveTo(target, curve, false);
  interactee->SetParent(this, nullptr);
  DepthOrder::Add(childrenList, interactee);
  return true;
}

bool IEShelf::OnObstructInteractee(IObject* interactee) {
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  engine::BoxCollider2D* catcher = obstructCollider.get();
  if (!catcher) return false;
  if (interactee->IsGroup() || interactee->id == ID::TOYCAR) return false;
  // The smaller z puts the object just in front of the catcher. It does not become a child of the
  // shelf here.
  interactee->DropTo(catcher->bounds().min().y, catcher->transform()->position().z - 0.1f);
  return true;
}

void IEShelf::OnChildAttached(IEntity* added) {
  IEGround::OnChildAttached(added);
  auto* o = dynamic_cast<IObject*>(added);
  if (!o) return;
  // Listeners run before the rotation is reset.
  OnChildAdded.Invoke(o);
  o->SetLocalRotation(engine::Quaternion::identity());
}

void IEShelf::OnChildRemoved(IEntity* removed) {
  IEGround::OnChildRemoved(removed);
  auto* o = dynamic_cast<IObject*>(removed);
  if (!o) return;
  // Listeners still find the object in childrenList, as it is taken out afterwards.
  OnChildDetached.Invoke(o);
  DepthOrder::Remove(childrenList, o);
}

bool IEShelf::HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  ReattachChild(interactee, node);
  DepthOrder::Add(childrenList, interactee);
  return true;
}

void IEShelf::SerializeFields(engine::Fields& f) {
  IEGround::SerializeFields(f);
  f("baseLine", baseLine);
  f("keepInsideColliderArea", keepInsideColliderArea);
  f("handleWrapper", handleWrapper);
  f.ref("obstructCollider", obstructCollider);
  f("boundaryOffset", boundaryOffset);
}

}  // namespace Core
