/*
 * Keeps at most one object in holdObject. OnHandleInteractee is the way in: it checks the object,
 * takes it as a child, starts its move to RestPosition and raises OnCharacterAttached.
 * OnChildRemoved is the way out: it restores the scale, empties the slot and raises
 * OnCharacterRemoved. A preset object is adopted in Init with no move and no event. ToJSON and
 * FromJSON pair the held object's prefab GUID with its record, and a record that cannot be
 * restored is kept for the next save.
 */
#include "hospital/IObjectHolder.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "core/LerpFunction.h"
#include "engine/platform/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

namespace {
// The move into the slot gains a tenth each frame: about ten frames.
constexpr float kTakeStep = 0.1f;

void SetTouchable(Core::IObject* o, bool on) {
  if (engine::Collider2D* touch = o->TouchCollider()) touch->SetEnabled(on);
}
}  // namespace

engine::Transform* IObjectHolder::HangUnder() {
  engine::Transform* under = parentTransform.get();
  return under ? under : transform();
}

void IObjectHolder::Init() {
  IOSimple::Init();
  id = Core::ID::OBJECTHOLDER;
  Core::IObject* preset = holdObject.get();
  if (!preset) return;
  // A preset object stays where it was authored.
  preset->SetISystem(ISystem());
  preset->SetParent(this, HangUnder());
  // A fixed preset loses its colliders and becomes static, so it stays in the slot.
  preset->ToggleAllColliders(!fixedObject);
  if (fixedObject) preset->SetIsStatic(true);
}

engine::Vector3 IObjectHolder::RestPosition(Core::IObject* o) {
  // Only y and z of this point are used. With the holder at x 5 and holdPoint.x 1, the target x is
  // 6 whatever the holder's rotation or scale.
  const engine::Vector3 hold = transform()->TransformPoint(holdPoint);
  engine::Vector3 target = o->transform()->position();
  // The authored x offset is added as it is, not turned with the holder.
  target.x = transform()->position().x + holdPoint.x;
  target.z = hold.z;
  // The edge is worked out for holdObjectScale, the size the object will have after scaling; at
  // its present size the edge could miss the hold point.
  switch (placedAt) {
    case PlacedAt::Bottom: target.y = o->PositionAfterSettingBottom(hold.y, holdObjectScale).y; break;
    case PlacedAt::Top: target.y = o->PositionAfterSettingTop(hold.y, holdObjectScale).y; break;
    case PlacedAt::Center: target.y = hold.y; break;
  }
  return target;
}

bool IObjectHolder::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  // The type match binds IOSimple objects only; other kinds of IObject go straight on to the check
  // for an empty slot.
  if (auto* simple = dynamic_cast<IOSimple*>(interactee); simple && simple->holderId != holderType) return false;
  if (holdObject.get()) return false;
  interactee->SetParent(this, HangUnder());
  const engine::Vector3 target = RestPosition(interactee);
  if (!holdSound.empty())
    if (SoundManager* audio = ISystem() ? ISystem()->Audio() : SoundManager::Instance()) audio->PlayOneShot(holdSound, 1.0f);
  interactee->SetLocalScaleLerped({holdObjectScale, holdObjectScale, 1});
  Core::LerpFunction move = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kTakeStep);
  engine::Ref<IObjectHolder> self(this);
  // The holder's own renderer changes only when the move ends, so a silhouette stays visible while
  // the object is on its way. The Ref covers a holder destroyed in the meantime.
  move.OnFinish = [self](Core::IObject*) {
    IObjectHolder* holder = self.get();
    if (!holder) return;
    if (engine::SpriteRenderer* own = holder->Renderer()) own->SetEnabled(!holder->toggleSilhouette);
  };
  interactee->MoveTo(target, move);
  holdObject = interactee;
  interactee->SetLocalRotationLerped(engine::Quaternion::identity());
  // Both settings are written in either case, so an object that arrives static becomes loose again
  // in a holder that is not fixed.
  interactee->SetIsStatic(fixedObject);
  SetTouchable(interactee, !fixedObject);
  // Raised last, so listeners already find holdObject set, though the object may still be moving.
  OnCharacterAttached.Invoke(interactee);
  return true;
}

bool IObjectHolder::OnObstructInteractee(Core::IObject* interactee) {
  return interactee && interactee == holdObject.get();
}

void IObjectHolder::OnChildRemoved(Core::IEntity* child) {
  IOSimple::OnChildRemoved(child);
  Core::IObject* held = holdObject.get();
  if (!held || static_cast<Core::IEntity*>(held) != child) return;
  held->SetLocalScaleLerped({1, 1, 1});
  // Emptied before the event, so a listener can hand in another object at once.
  holdObject = nullptr;
  OnCharacterRemoved.Invoke(held);
}

nlohmann::json IObjectHolder::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = gameObject()->GetName();
  Core::IObject* held = holdObject.get();
  if (held) {
    nlohmann::json record = held->ToJSON(nullptr);
    if (record.is_object() && !record.empty()) {
      node["objectGuid"] = held->PrefabGuid();
      node["child"] = std::move(record);
    }
  }
  // This mark makes FromJSON remove a preset object. Without it, a record lacking objectGuid
  // leaves the preset in place.
  if (!held && staysEmpty) node["empty"] = true;
  // Writes back a record that could not be restored on load, together with its GUID, so that
  // saving the room does not lose the object.
  if (const nlohmann::json* kept = Core::ChildRecords::KeptOne(this, "child", held)) {
    node["objectGuid"] = keptObjectGuid_;
    node["child"] = *kept;
  }
  return node;
}

void IObjectHolder::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  if (node.is_object() && staysEmpty && node.value("empty", false) && !node.contains("objectGuid")) {
    if (Core::IObject* old = holdObject.get()) {
      // Cleared before the parent, so OnChildRemoved finds nothing held and raises no
      // OnCharacterRemoved for an object about to be destroyed.
      holdObject = nullptr;
      old->SetParent(nullptr, nullptr);
      old->DestroySceneNode();
    }
    return;
  }
  if (!node.is_object() || !node.contains("objectGuid") || !node["objectGuid"].is_string()) return;
  const std::string guid = node["objectGuid"].get<std::string>();
  const nlohmann::json child = node.value("child", nlohmann::json::object());
  // When the slot already holds the same prefab, the record is applied to that object and nothing
  // is replaced.
  if (Core::IObject* held = holdObject.get(); held && held->PrefabGuid() == guid) {
    held->FromJSON(child);
    return;
  }
  if (Core::IObject* old = holdObject.get()) {
    holdObject = nullptr;
    old->SetParent(nullptr, nullptr);
    old->DestroySceneNode();
  }
  if (!child.is_object()) return;
  if (Core::ChildRecords::RestoreOne(this, child, "child")) return;
  keptObjectGuid_ = guid;
  engine::Log::Warning(gameObject()->GetName() + ": the held object " + guid + " is in no catalogue; the holder stays empty");
}

bool IObjectHolder::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& /*node*/) {
  // Loading passes the same checks as a drop, so a second object or an IOSimple of the wrong type
  // is refused here too.
  return OnHandleInteractee(interactee);
}

Core::IObject* IObjectHolder::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // A static holder answers null to all three pointer calls; a loose one can be handled like other
  // props.
  return IsStatic() ? nullptr : IOSimple::OnPointerDown(worldPoint, pointerId);
}
Core::IObject* IObjectHolder::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  return IsStatic() ? nullptr : IOSimple::OnPointerDrag(worldPoint, pointerId);
}
Core::IObject* IObjectHolder::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  return IsStatic() ? nullptr : IOSimple::OnPointerUp(worldPoint, pointerId);
}

void IObjectHolder::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  std::string type = Core::ToString(holderType);
  f("holderType", type);
  if (f.reading()) holderType = Core::HoverIDFromName(type, holderType);
  f("toggleSilhouette", toggleSilhouette);
  f("holdPoint", holdPoint);
  f.ref("holdObject", holdObject);
  f("fixedObject", fixedObject);
  int placed = static_cast<int>(placedAt);
  f("placedAt", placed);
  // Clamped before the cast, so a stored 7 becomes 2 and -1 becomes 0.
  if (f.reading()) placedAt = static_cast<PlacedAt>(std::clamp(placed, 0, 2));
  f("holdObjectScale", holdObjectScale);
  f.ref("parent", parentTransform);
  f("holdSound", holdSound);
  f("staysEmpty", staysEmpty);
}

}  // namespace Game::Hospital
