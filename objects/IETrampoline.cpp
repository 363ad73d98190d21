/*
 * Runs one coroutine per bouncer, which moves it along a quadratic curve and plays animations as
 * it lands. Drops and restored objects both end in StartBounce, which appends to child and
 * coroutine together; entry i of one belongs to entry i of the other, so the two lists must grow
 * and shrink in step. Bouncers leave through OnChildRemoved, or are swept out at a later drop if
 * they were destroyed.
 */
#include "objects/IETrampoline.h"

#include <algorithm>
#include <cmath>

#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "library/Easing.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Objects {

void IETrampoline::Init() {
  id = Core::ID::TRAMPOLINE;
  animator = GetComponent<engine::Animator>();
}

float IETrampoline::BounceHeight(float startY, float t) const {
  // A ping-pong of period 2 s: u runs 1 -> 0 -> 1.
  const float r = std::clamp((t + 1.0f) - 2.0f * std::floor((t + 1.0f) / 2.0f), 0.0f, 2.0f);
  const float u = 1.0f - std::fabs(r - 1.0f);
  // With startY 0 and jumpHeight 1.5: t = 0 gives u = 1 and height 0; t = 0.5 gives u = 0.5 and
  // 1.5 - 1.5 * 0.25 = 1.125; t = 1 gives u = 0 and the peak, 1.5.
  return Core::Easing::EaseInQuad(startY + jumpHeight, startY, u);
}

bool IETrampoline::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  if (characterOnly && interactee->id != Core::ID::CHARACTER) return false;
  if (interactee->Bottom() < Bottom()) return false;
  // Objects that left without telling (destroyed) no longer count.
  for (size_t i = child.size(); i-- > 0;)
    if (!child[i]) {
      // Going from the back keeps the indices still to be visited valid after an erase.
      child.erase(child.begin() + static_cast<long>(i));
      coroutine[i].Stop();
      coroutine.erase(coroutine.begin() + static_cast<long>(i));
    }
  // Counted after the sweep, so a destroyed bouncer holds no place.
  if (child.size() >= kMaxBouncing) return false;
  interactee->moveCoroutine.Stop();
  interactee->SetParent(this, nullptr);
  // Read after the reparenting, so the start is in the trampoline's space, the one Jump writes in.
  engine::Vector3 start = interactee->LocalPosition();
  start.z = kBounceDepth;
  StartBounce(interactee, start);
  return true;
}

void IETrampoline::StartBounce(Core::IObject* o, engine::Vector3 start) {
  child.emplace_back(o);
  coroutine.push_back(StartCoroutine(Jump(engine::Ref<Core::IObject>(o), start)));
}

engine::Routine IETrampoline::Jump(engine::Ref<Core::IObject> obj, engine::Vector3 p) {
  float t = 0;
  bool armed = true;
  // The Ref is looked up anew each frame, so the routine ends by itself once the object is gone.
  while (Core::IObject* o = obj.get()) {
    const float y = BounceHeight(p.y, t);
    o->SetLocalPosition({p.x, y, p.z});
    const float h = o->LocalPosition().y - p.y;
    // One reaction per landing: armed again only once the bouncer has been
    // up in the top half of its flight.
    const float r = (t + 1.0f) - 2.0f * std::floor((t + 1.0f) / 2.0f);
    const float u = 1.0f - std::fabs(std::clamp(r, 0.0f, 2.0f) - 1.0f);
    // Armed from the start, so the first frame (t = 0, h = 0) already counts as a landing.
    // Re-arming waits for u < 0.5, which is between 0.5 s and 1.5 s of each cycle; without it,
    // each frame inside the band would count and restart the animations.
    if (armed && h < kLandingBand) {
      armed = false;
      ++landings;
      if (o->id == Core::ID::CHARACTER)
        if (auto* a = o->GetComponentInChildren<engine::Animator>()) a->Play("JumpingAtPlace", -1, 0);
      if (engine::Animator* a = animator.get()) a->Play(jumpState.empty() ? std::string("anim0") : jumpState, -1, 0);
    } else if (!armed && u < 0.5f) {
      armed = true;
    }
    t += engine::Time::deltaTime();
    co_await engine::Wait::NextFrame();
  }
}

void IETrampoline::OnChildRemoved(Core::IEntity* removed) {
  IObject::OnChildRemoved(removed);
  for (size_t i = 0; i < child.size(); ++i) {
    if (child[i].get() != removed) continue;
    child.erase(child.begin() + static_cast<long>(i));
    // The routine has to stop with the removal, or it would go on setting the local position of an
    // object that has left.
    coroutine[i].Stop();
    coroutine.erase(coroutine.begin() + static_cast<long>(i));
    return;
  }
}

nlohmann::json IETrampoline::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json list = nlohmann::json::array();
  const float floorY = transform()->position().y;
  for (auto& ref : child) {
    Core::IObject* o = ref.get();
    if (!o || o->Parent() != this || Core::ChildRecords::IsSavedElsewhere(o->id)) continue;
    nlohmann::json record = o->ToJSON(nlohmann::json::object());
    if (!record.is_object()) continue;
    const engine::Vector3 at = o->Position();
    // The height in mid-bounce depends on the moment of saving, so a new one is drawn: with the
    // trampoline at y 2, between 2.25 and 3. World x and z are kept.
    record["pos"] = engine::Vector3{at.x, floorY + engine::Random::Range(0.25f, 1.0f), at.z};
    list.push_back(std::move(record));
  }
  Core::ChildRecords::AppendKept(this, list);
  node["children"] = std::move(list);
  return node;
}

void IETrampoline::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object()) return;
  if (auto list = node.find("children"); list != node.end()) Core::ChildRecords::Restore(this, *list);
}

bool IETrampoline::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  // Checked before Attach, so a surplus object is not attached here.
  if (child.size() >= kMaxBouncing) {
    engine::Log::Warning("Trampoline " + GetName() + ": more than three saved bouncers, the rest stay off");
    return false;
  }
  // From "localPos", else from "pos" in the trampoline's space.
  Core::ChildRecords::Attach(this, interactee, node);
  StartBounce(interactee, interactee->LocalPosition());
  return true;
}

// The trampoline stays where it stands.
Core::IObject* IETrampoline::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* IETrampoline::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* IETrampoline::OnPointerUp(engine::Vector2, int) { return nullptr; }

void IETrampoline::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("jumpHeight", jumpHeight);
  f("characterOnly", characterOnly);
  f("jumpState", jumpState);
}

}  // namespace Game::Objects
