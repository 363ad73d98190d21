/*
 * Holds one utensil and keeps its cooking in step with the gas. A dropped utensil slides to the
 * base point and OnUtensilPlaced then lights the gas and starts the cooking; a restored one goes
 * there without the slide. Tapping toggles the gas and the cooking together, and removing a
 * utensil turns both off. The utensil field decides whether another is accepted, so it is set
 * before any placing step runs.
 */
#include "objects/IEStove.h"

#include "foundation/sound/SoundManager.h"
#include "core/ChildRecords.h"
#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "objects/IOUtensils.h"

namespace Game::inline Objects {

void IEStove::Init() {
  IObject::Init();
  isStatic = true;
  id = Core::ID::STOVE;
  isGasOn = false;
  if (engine::ParticleSystem* p = vfxStoveEffect.get()) p->Stop(true);
  // Only the knob takes taps.
  engine::Collider2D* knob = OnOffTapCollider.get();
  engine::Collider2D* touch = TouchCollider();
  if (knob && touch && touch != knob) {
    // A touch collider on an object of its own is moved to the knob first. One on the stove's own
    // object must stay, since moving its transform would move the whole stove.
    if (touch->gameObject() != gameObject())
      touch->transform()->SetLocalPosition(transform()->InverseTransformPoint(knob->transform()->position()));
    Library::Collider2DExtension::CopyFrom(touch, knob);
  }
}

Core::IObject* IEStove::OnPointerDown(engine::Vector2, int) { return nullptr; }

void IEStove::Light(bool on) {
  isGasOn = on;
  if (engine::ParticleSystem* p = vfxStoveEffect.get()) {
    if (on) p->Play();
    else p->Stop();
  }
}

bool IEStove::OnTap(engine::Vector2, int) {
  if (isGasOn) {
    Light(false);
    // The gas toggles without a utensil too, but then no sound is played.
    if (IOUtensils* u = utensil.get()) {
      u->StopCooking();
      PlaySound(stoveOffSound);
    }
  } else {
    Light(true);
    if (IOUtensils* u = utensil.get()) {
      u->StartCooking();
      PlaySound(stoveOnSound);
    }
  }
  return true;
}

bool IEStove::OnHandleInteractee(Core::IObject* interactee) {
  if (utensil || !interactee || interactee->id != Core::ID::UTENSILS) return false;
  auto* u = dynamic_cast<IOUtensils*>(interactee);
  if (!u) return false;
  // Claimed before the slide starts, so a second utensil is refused while this one is still on its
  // way.
  utensil = u;
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::EaseOutSine, kPlaceStep);
  engine::Ref<IEStove> self(this);
  curve.OnFinish = [self](Core::IObject* placed) {
    if (IEStove* s = self.get()) s->OnUtensilPlaced(placed);
  };
  const float bottom = transform()->TransformPoint(basePoint).y;
  // Found in world space so that the utensil's bottom rests on the base point, then brought back
  // to local space for the move.
  const float y = transform()->InverseTransformPoint(interactee->PositionAfterSettingBottom(bottom)).y;
  interactee->SetParent(this, nullptr);
  // The utensil's own offset is taken off the base point: a base x of 1 and an offset of 0.25 give
  // 0.75.
  interactee->MoveTo({basePoint.x - u->xOffset(), y, basePoint.z}, curve, true);
  return true;
}

void IEStove::OnUtensilPlaced(Core::IObject*) {
  IOUtensils* u = utensil.get();
  // Taken off again before it arrived.
  if (!u) return;
  // Lit whatever the state before, so a utensil set down on a stove that is off starts cooking
  // without a tap.
  Light(true);
  u->StartCooking();
  PlaySound(stoveOnSound);
}

void IEStove::OnChildRemoved(Core::IEntity* child) {
  IObject::OnChildRemoved(child);
  auto* u = dynamic_cast<IOUtensils*>(child);
  if (!u) return;
  u->StopCooking();
  Light(false);
  PlaySound(stoveOffSound);
  // The place is freed only when the utensil that left is the one held; until then new ones are
  // refused.
  if (u == utensil.get()) utensil = nullptr;
}

void IEStove::PlaySound(const std::string& sound) {
  if (sound.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sound, 1.0f);
}

nlohmann::json IEStove::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  if (IOUtensils* u = utensil.get()) {
    nlohmann::json record = u->ToJSON(nullptr);
    if (record.is_object() && !record.empty()) children.push_back(std::move(record));
  }
  // Kept records go in after the live utensil's own, and "children" is written only if the list
  // has something in it.
  Core::ChildRecords::AppendKept(this, children);
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

void IEStove::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object()) return;
  if (auto list = node.find("children"); list != node.end()) Core::ChildRecords::Restore(this, *list);
}

bool IEStove::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  auto* u = dynamic_cast<IOUtensils*>(interactee);
  // One utensil: a second record, or something else, is not put on it.
  if (!u || utensil) return false;
  // Set before OnUtensilPlaced, which does nothing while the field is empty. A restored utensil
  // therefore comes back with the gas on and cooking started.
  utensil = u;
  Core::ChildRecords::Attach(this, interactee, node);
  OnUtensilPlaced(interactee);
  return true;
}

void IEStove::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("basePoint", basePoint);
  f.ref("vfxStoveEffect", vfxStoveEffect);
  f.ref("OnOffTapCollider", OnOffTapCollider);
  f("stoveOnSound", stoveOnSound);
  f("stoveOffSound", stoveOffSound);
}

}  // namespace Game::Objects
