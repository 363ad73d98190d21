#include "objects/IOChair.h"

#include <algorithm>

#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IFurnitureCarrier.h"
#include "objects/IFurnitureUser.h"
#include "objects/IOSimpleAdvanced.h"
#include "objects/IOWrapper.h"
#include "objects/RestPoint.h"

namespace Game::inline Objects {

namespace {

bool IsCharacterKind(int id) {
  return id == Core::ID::CHARACTER || id == Core::ID::BABY_CHARACTER || id == Core::ID::PETCHARACTER;
}

// The kind a character is made as; Other for anything else.
IFurnitureUser::Kind KindOf(Core::IObject* o) {
  auto* user = dynamic_cast<IFurnitureUser*>(o);
  return user ? user->FurnitureKind() : IFurnitureUser::Kind::Other;
}

}  // namespace

void IOChair::Init() {
  IObject::Init();
  id = Core::ID::CHAIR;
  // Where the chair itself may be put down.
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::WALL, Core::ID::BOUNDARIES});
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

bool IOChair::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee) return false;
  if (isSinglesChair && child) return false;
  if (auto* carrier = dynamic_cast<IOSimpleAdvanced*>(interactee); carrier && !carrier->isHandleByTable) return false;
  if (characterOnly && !IsCharacterKind(interactee->id)) return false;
  if (isBabyOnly && KindOf(interactee) != IFurnitureUser::Kind::Toddler) return false;
  if (petCharacterOnly && interactee->id != Core::ID::PETCHARACTER) return false;
  // An object cannot sit on a chair that it carries.
  if (transform()->parent() == interactee->transform()) return false;

  engine::Log::Info("OnHandleInteractee of IOChair :: " + GetName());
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f);
  engine::Ref<IOChair> self(this);
  curve.OnFinish = [self](Core::IObject* o) {
    if (IOChair* chair = self.get()) chair->OnObjectPlaced(o);
  };

  interactee->SetParent(this, nullptr);
  interactee->SetLocalScale({flipEntity ? -scaleFactor : scaleFactor, scaleFactor, 1});
  const engine::Vector3 target = SeatTarget(interactee);
  // Occupied from now on, so a second drop during the move is refused.
  child = interactee;
  interactee->MoveTo(target, curve, true);
  return true;
}

engine::Vector3 IOChair::SeatTarget(Core::IObject* interactee) {
  engine::Vector3 target{restPoint.x, restPoint.y, restPoint.z};
  if (!isSinglesChair) {
    // A bench keeps the dropped x, pulled in so the object stays within its sides.
    const float x = interactee->LocalPosition().x;
    const float me = transform()->position().x;
    const float it = interactee->Position().x;
    const float lower = (it - interactee->Left()) - (me - Left());
    const float upper = (Right() - me) - (interactee->Right() - it);
    target.x = x < lower ? lower : std::min(x, upper);
  }
  if (auto* rest = interactee->GetComponent<RestPoint>()) {
    target.x -= rest->restPoint.x;
    target.y -= rest->restPoint.y;
  }
  if (const IFurnitureUser::Kind kind = KindOf(interactee);
      !isBathtub && (kind == IFurnitureUser::Kind::Toddler || kind == IFurnitureUser::Kind::NewBorn)) {
    // Little ones sit with their bottom on the seat height, whatever their size.
    const engine::Vector3 world = interactee->PositionAfterSettingBottom(transform()->position().y + restPoint.y);
    target.y = transform()->InverseTransformPoint(world).y;
  }
  return target;
}

void IOChair::OnObjectPlaced(Core::IObject* interactee) {
  if (playEffectOnObjectPlaced)
    if (engine::ParticleSystem* fx = effect.get()) fx->Play();
  OnObjectAdded.Invoke(interactee);
}

bool IOChair::OnObstructInteractee(Core::IObject* interactee) {
  if (!interactee || !obstructHandle) return false;
  if (dynamic_cast<IOWrapper*>(interactee) || interactee->id == Core::ID::TOYCAR) return false;
  newBottom = transform()->position().y + chairBaseLine;
  if (interactee->Bottom() < newBottom) return false;
  float z = transform()->position().z - 1.0f;
  if (engine::Transform* up = transform()->parent())
    if (auto* wrapper = up->gameObject()->GetComponent<IOWrapper>()) z = wrapper->transform()->position().z - 0.1f;
  interactee->DropTo(newBottom, z);
  return true;
}

void IOChair::OnChildAttached(Core::IEntity* attached) {
  auto* o = dynamic_cast<Core::IObject*>(attached);
  if (o && !o->KeepsRotationOnSeat()) o->SetLocalRotationLerped(engine::Quaternion::identity());
}

void IOChair::OnChildRemoved(Core::IEntity* removed) {
  auto* o = dynamic_cast<Core::IObject*>(removed);
  if (o) {
    // Every occupant that leaves gets its own size and rotation back, not
    // only the latest one: a bench may hold several.
    if (!o->KeepsRotationOnSeat()) o->SetLocalRotation(engine::Quaternion::identity());
    o->SetLocalScaleLerped({1, 1, 1});
  }
  if (o && o == child.get()) {
    child = nullptr;
    OnObjectRemoved.Invoke(o);
  }
  if (engine::Animator* a = animator.get()) a->SetTrigger("idle");
}

nlohmann::json IOChair::ToJSON(nlohmann::json node) {
  // A chair of the scene itself is kept by its scene-item entry (which
  // passes its own node); a catalogued chair is a saved object like any
  // other, so it comes back with its occupant.
  nlohmann::json record = IObject::ToJSON(std::move(node));
  if (record.is_null()) return record;
  record["name"] = GetName();
  // Characters are kept by the character files, which seat them again.
  Core::IObject* seated = child.get();
  if (const nlohmann::json* kept = Core::ChildRecords::KeptOne(this, "child", seated)) record["child"] = *kept;
  if (seated && !IsCharacterKind(seated->id)) {
    nlohmann::json own = seated->ToJSON(nullptr);
    if (!own.is_null()) record["child"] = std::move(own);
  }
  return record;
}

void IOChair::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object()) return;
  auto it = node.find("child");
  if (it == node.end() || !it->is_object()) return;
  // An unknown asset leaves the chair empty; its record is kept for the save.
  Core::ChildRecords::RestoreOne(this, *it, "child");
}

bool IOChair::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  Core::ChildRecords::Attach(this, interactee, node);
  interactee->SetLocalScale({scaleFactor, scaleFactor, 1});
  child = interactee;
  OnObjectPlaced(interactee);
  return true;
}

std::string IOChair::GetPrefabGuidForStaticObject() {
  if (engine::Transform* up = transform()->parent()) {
    engine::SceneObject* carrier = up->gameObject();
    Core::IObject* o = carrier->GetComponent<IOWrapper>();
    if (!o) o = carrier->GetComponent<IOSimpleAdvanced>();
    if (!o)
      for (Core::IObject* c : carrier->GetComponents<Core::IObject>())
        if (auto* wheels = dynamic_cast<IFurnitureCarrier*>(c); wheels && wheels->CarriesFurniture(Core::ID::CHAIR)) {
          o = c;
          break;
        }
    if (o) return o->prefabGuid;
  }
  return prefabGuid;
}

Core::IObject* IOChair::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (isStatic) return nullptr;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

bool IOChair::OnTap(engine::Vector2, int) { return true; }

bool IOChair::IsOccupied() const {
  for (engine::Transform* t : transform()->children())
    if (t->gameObject()->GetComponent<Core::IObject>()) return true;
  return false;
}

void IOChair::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("isBabyOnly", isBabyOnly);
  f("characterOnly", characterOnly);
  f("petCharacterOnly", petCharacterOnly);
  f("isSinglesChair", isSinglesChair);
  f("restPoint", restPoint);
  f("chairBaseLine", chairBaseLine);
  f("obstructHandle", obstructHandle);
  f("scaleFactor", scaleFactor);
  f("playEffectOnObjectPlaced", playEffectOnObjectPlaced);
  f.ref("effect", effect);
  f("flipEntity", flipEntity);
  f("isBathtub", isBathtub);
  f("isPool", isPool);
  f.ref("animator", animator);
}

}  // namespace Game::Objects