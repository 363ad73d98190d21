/*
 * Holds the behaviour room entities share: membership of a room, a link to a holder, edges and
 * placement worked out from one box collider, and small helpers for interpolation, delays and
 * names. Three links are kept apart: the registered room, the logical parent and the engine
 * transform's parent. SetISystem and SetParent change the first two and tell both the old and the
 * new side. Enabling, disabling and destroying then use the stored room to register or unregister.
 * The geometry methods go through MainCollider and accept that there may be none.
 */
#include "core/IEntity.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "library/StringExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Core {

namespace {
// Lets the edge and size methods run without a null check: no collider means a default Bounds.
engine::Bounds BoundsOf(engine::BoxCollider2D* c) { return c ? c->bounds() : engine::Bounds{}; }
}  // namespace

const std::string& IEntity::PreferredGuid() const { return customizedGuid.empty() ? prefabGuid : customizedGuid; }

// The collider is cached, but looked up again once it is gone or being destroyed, so a replaced
// collider is picked up on the next call.
engine::BoxCollider2D* IEntity::MainCollider() {
  if (auto* c = mainCollider_.get(); c && !c->IsDestroying()) return c;
  mainCollider_ = GetComponent<engine::BoxCollider2D>();
  return mainCollider_.get();
}

// The fallback to the current room is not stored, so asking for the room does not register the
// entity with it.
InteractiveSystem* IEntity::ISystem() const {
  if (auto* s = iSystem_.get()) return s;
  return InteractiveSystem::Current();
}

// Edges are the bounds' centre plus or minus the half size: centre x 3 with extents x 1 gives Left
// 2, Right 4 and Width 2.
float IEntity::Left() {
  auto b = BoundsOf(MainCollider());
  return b.center.x - b.extents.x;
}
float IEntity::Right() {
  auto b = BoundsOf(MainCollider());
  return b.center.x + b.extents.x;
}
float IEntity::Bottom() {
  auto b = BoundsOf(MainCollider());
  return b.center.y - b.extents.y;
}
float IEntity::Top() {
  auto b = BoundsOf(MainCollider());
  return b.center.y + b.extents.y;
}
float IEntity::Width() { return BoundsOf(MainCollider()).extents.x * 2.0f; }
float IEntity::Height() { return BoundsOf(MainCollider()).extents.y * 2.0f; }

void IEntity::OnCreated() { gameObject()->SetLayer("Layer_Interactable"); }

// `parentTransform` lets the object hang from a particular transform while `newParent` stays the
// logical parent. It is ignored when `newParent` is null; the entity then goes under its room, or
// to no parent if it has none.
void IEntity::SetParent(IEntity* newParent, engine::Transform* parentTransform) {
  if (newParent) {
    transform()->SetParent(parentTransform ? parentTransform : newParent->transform(), true);
  } else {
    if (!iSystem_) SetISystem();
    InteractiveSystem* room = iSystem_.get();
    transform()->SetParent(room ? room->transform() : nullptr, true);
  }
  // The old parent hears about it even when it is also the new one.
  if (IEntity* old = parent_.get()) old->OnChildRemoved(this);
  // The link changes between the two callbacks, so the old parent is told while parent_ still
  // names it and the new one after parent_ names the newcomer.
  parent_ = newParent;
  if (newParent) newParent->OnChildAttached(this);
}

bool IEntity::IsOverlapAABB(IEntity* other) {
  if (!other) return false;
  // The comparisons are strict, so boxes that merely touch along an edge do not overlap.
  return other->Left() < Right() && other->Right() > Left() && other->Top() > Bottom() && other->Bottom() < Top();
}

engine::Vector3 IEntity::PositionAfterSettingBottom(float bottomInWorld) {
  return PositionAfterSettingBottom(bottomInWorld, 1.0f);
}
engine::Vector3 IEntity::PositionAfterSettingTop(float topInWorld) { return PositionAfterSettingTop(topInWorld, 1.0f); }

namespace {
// The centre coordinate that puts one edge of the main collider at `edge`:
// `side` is +1 for the bottom or left edge, -1 for the top or right one.
float CentreForEdge(float edge, float side, float extent, float offset) { return edge + side * extent / 2.0f - offset; }
}  // namespace

// Only computes the position and moves nothing. `scale` multiplies the current height, for placing
// an object at a size it does not have yet; the offset is used unscaled.
engine::Vector3 IEntity::PositionAfterSettingBottom(float bottomInWorld, float scale) {
  engine::Vector3 p = transform()->position();
  auto* c = MainCollider();
  p.y = CentreForEdge(bottomInWorld, 1.0f, Height() * scale, c ? c->offset().y : 0.0f);
  return p;
}

engine::Vector3 IEntity::PositionAfterSettingTop(float topInWorld, float scale) {
  engine::Vector3 p = transform()->position();
  auto* c = MainCollider();
  p.y = CentreForEdge(topInWorld, -1.0f, Height() * scale, c ? c->offset().y : 0.0f);
  return p;
}

engine::Vector3 IEntity::PositionAfterSettingLeft(float leftInWorld) { return PositionAfterSettingLeft(leftInWorld, 1.0f); }
engine::Vector3 IEntity::PositionAfterSettingRight(float rightInWorld) {
  return PositionAfterSettingRight(rightInWorld, 1.0f);
}

engine::Vector3 IEntity::PositionAfterSettingLeft(float leftInWorld, float scale) {
  engine::Vector3 p = transform()->position();
  auto* c = MainCollider();
  p.x = CentreForEdge(leftInWorld, 1.0f, Width() * scale, c ? c->offset().x : 0.0f);
  return p;
}

engine::Vector3 IEntity::PositionAfterSettingRight(float rightInWorld, float scale) {
  engine::Vector3 p = transform()->position();
  auto* c = MainCollider();
  p.x = CentreForEdge(rightInWorld, -1.0f, Width() * scale, c ? c->offset().x : 0.0f);
  return p;
}

// The search starts at the entity's own object and walks up, so the nearest group wins and a group
// entity can find itself.
IEntity* IEntity::EnclosingGroup() const {
  for (const engine::SceneObject* o = gameObject(); o; o = o->ParentObject())
    for (IEntity* e : o->GetComponents<IEntity>())
      if (e->IsGroup()) return e;
  return nullptr;
}

std::string IEntity::GetPrefabGuidForStaticObject() {
  if (IEntity* w = EnclosingGroup()) return w->prefabGuid;
  return prefabGuid;
}

bool IEntity::IsReadyToUnload() {
  engine::Log::Info("Unloading IEntity " + prefabGuid + "\n" + prefabGuid);
  return true;
}

void IEntity::SetISystem() { SetISystem(GetComponentInParent<InteractiveSystem>(true)); }

void IEntity::SetISystem(InteractiveSystem* iSys) {
  // Returning early for the same room avoids a needless unregister and register. Otherwise the old
  // room lets go before the new one takes over, so the entity is not left registered with both.
  if (iSys == iSystem_.get()) return;
  if (InteractiveSystem* old = iSystem_.get()) old->UnRegisterIEntity(this);
  iSystem_ = iSys;
  if (iSys) iSys->RegisterIEntity(this);
}

// The key is the collider's id rather than the component's, so it changes if MainCollider finds a
// different collider.
int IEntity::GetInstanceID() {
  if (auto* c = MainCollider()) return c->GetInstanceID();
  // Every entity should carry a main box collider; without one the entity
  // still gets a unique key so the room keeps working.
  if (!warnedNoCollider_) {
    warnedNoCollider_ = true;
    engine::Log::Error("Entity " + GetName() + " has no main box collider");
  }
  return Object::GetInstanceID();
}

bool IEntity::IsOverlapPoint(engine::Vector2 worldPoint) {
  auto* c = MainCollider();
  return c && c->OverlapPoint(worldPoint);
}

// Maps a..b linearly onto c..d and continues past both ends; a and b must differ, as their
// difference is the divisor.
float IEntity::RemapValue(float a, float b, float c, float d, float value) {
  return c + (d - c) * (value - a) / (b - a);
}

float IEntity::RemapValueClamped(float a, float b, float c, float d, float value) {
  // The min and max allow a falling source range, since std::clamp needs its bounds in order.
  // Mapping 10..0 onto 0..1, a value of 2.5 gives 0.75 and 12 is first clamped to 10, giving 0.
  return RemapValue(a, b, c, d, std::clamp(value, std::min(a, b), std::max(a, b)));
}

// Blends two neighbouring lerps, which makes a Bezier curve: it starts at a, ends at c and is only
// pulled towards b. At t = 0.5 the weights are 1/4, 1/2 and 1/4.
engine::Vector3 IEntity::QuadraticLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t) {
  t = engine::Mathf::Clamp01(t);
  return engine::Vector3::Lerp(engine::Vector3::Lerp(a, b, t), engine::Vector3::Lerp(b, c, t), t);
}

engine::Vector3 IEntity::CubicLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, float t) {
  t = engine::Mathf::Clamp01(t);
  return engine::Vector3::Lerp(QuadraticLerp(a, b, c, t), QuadraticLerp(b, c, d, t), t);
}

namespace {
// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once LateExec has returned.
engine::Routine LateExecRoutine(std::function<void()> action, engine::WaitSpec wait) {
  co_await engine::Wait::Make(std::move(wait));
  if (action) action();
}
}  // namespace

engine::RoutineHandle IEntity::LateExec(std::function<void()> action, engine::WaitSpec waitCondition) {
  return StartCoroutine(LateExecRoutine(std::move(action), std::move(waitCondition)));
}

std::string IEntity::ChangeObjectName(const std::string& objName) {
  static const std::string kClone = "(Clone)";
  std::string s = objName;
  // Each search restarts from the beginning, so repeated suffixes all go: "Cup(Clone)(Clone)"
  // becomes "Cup".
  for (auto pos = s.find(kClone); pos != std::string::npos; pos = s.find(kClone)) s.erase(pos, kClone.size());
  return Library::StringExtension::Trim(s);
}

// Prefers the name of the enclosing group, so a part inside a group reports the group rather than
// itself.
std::string IEntity::GetParentName(IEntity* obj) {
  if (!obj) return "";
  if (IEntity* w = obj->EnclosingGroup()) return ChangeObjectName(w->GetName());
  return ChangeObjectName(obj->GetName());
}

void IEntity::Awake() { OnCreated(); }

// Uses the stored room, not the ISystem() fallback, so an entity that has not been given a room is
// not registered here.
void IEntity::OnEnable() {
  if (InteractiveSystem* room = iSystem_.get()) room->RegisterIEntity(this);
}

void IEntity::OnDisable() {
  if (InteractiveSystem* room = iSystem_.get()) room->UnRegisterIEntity(this);
}

// An entity disabled earlier reaches this already unregistered, so the room gets a second call for
// it.
void IEntity::OnDestroy() {
  if (InteractiveSystem* room = iSystem_.get()) room->UnRegisterIEntity(this);
}

void IEntity::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  // IComboSystem::PrefabGuidOf looks for this same key in a template's JSON, so renaming it would
  // stop combinations from matching.
  f("prefabGuid", prefabGuid);
  f("path", path);
  f("belongsTo", belongsTo);
  f("customizedGuid", customizedGuid);
}

}  // namespace Core
