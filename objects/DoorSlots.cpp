/*
 * Helpers for a door with things behind it, in two groups. The collider group keeps a copy of one
 * collider on an inactive child and can copy a shape back onto the door's touch collider. The slot
 * group switches what lies behind the door: RunLater handles delay and cancelling through the
 * caller's `pending` list, and SetTouchable, HideSlot and ShowSlot are per-slot actions that fit
 * its `rule`. HideSlot and ShowSlot drive the same scale tween on a basket's slot, so each kills
 * the running one before it starts its own.
 */
#include "objects/DoorSlots.h"

#include "core/IObject.h"
#include "library/Collider2DExtension.h"
#include "library/TransformExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOBasket.h"

namespace Game::inline Objects {

engine::Collider2D* DoorSlots::MakeCloseCollider(Core::IObject* door, engine::Collider2D* touch) {
  using Library::TransformExtension;
  // The child is left inactive below, so the search has to include inactive ones; otherwise each
  // call would add another child.
  engine::Transform* child = TransformExtension::FindChildIncludingInactive(door->transform(), kCloseColliderName);
  if (!child) child = TransformExtension::CreateChild(door->transform(), kCloseColliderName);
  child->SetLocalPosition({0, 0, 0});
  engine::SceneObject* o = child->gameObject();
  engine::Collider2D* c = o->GetComponent<engine::Collider2D>();
  // A collider already on the child is kept with its own shape; `touch` is copied only onto a new
  // one.
  if (!c) {
    c = Library::Collider2DExtension::AddLike(o, touch);
    if (touch) Library::Collider2DExtension::CopyFrom(c, touch);
  }
  o->SetActive(false);
  return c;
}

void DoorSlots::TakeShape(Core::IObject* door, const engine::Collider2D* shape) {
  engine::Collider2D* touch = door->TouchCollider();
  if (!touch || !shape || touch == shape) return;
  Library::Collider2DExtension::CopyFrom(touch, shape);
}

void DoorSlots::SetTouchable(engine::SceneObject* slot, bool on) {
  if (!slot) return;
  std::vector<Core::IObject*> objects = slot->GetComponentsInChildren<Core::IObject>(true);
  // A holder behind the door (a shelf board, say) that is not a movable object.
  if (auto* e = slot->GetComponent<Core::IEntity>(); e && !dynamic_cast<Core::IObject*>(e))
    if (auto* c = e->MainCollider()) c->SetEnabled(on);
  for (Core::IObject* o : objects) o->ToggleAllColliders(on);
}

void DoorSlots::SetTouchableLater(Core::IEntity* door, const std::vector<engine::Ref<engine::SceneObject>>& slots,
                                  bool on, float seconds, std::vector<engine::RoutineHandle>& pending) {
  // `on` is captured by value because the lambda may run long after this call has returned.
  RunLater(door, slots, seconds, pending, [on](engine::SceneObject* slot) { SetTouchable(slot, on); });
}

void DoorSlots::RunLater(Core::IEntity* door, const std::vector<engine::Ref<engine::SceneObject>>& slots,
                         float seconds, std::vector<engine::RoutineHandle>& pending,
                         const std::function<void(engine::SceneObject*)>& rule) {
  // Only the latest state counts: a quick close after an open must not be
  // undone by the open's late change.
  for (auto& h : pending) h.Stop();
  pending.clear();
  for (const auto& s : slots) {
    // A copy of the reference, since `s` points into the caller's vector, which may have changed
    // by the time the wait ends. The check inside the lambda covers a slot destroyed meanwhile.
    engine::Ref<engine::SceneObject> slot = s;
    // Immediate changes leave no handle, so `pending` stays empty after a call with 0 seconds.
    if (seconds <= 0) {
      if (slot) rule(slot.get());
      continue;
    }
    engine::WaitSpec wait;
    wait.kind = engine::WaitSpec::Kind::Seconds;
    wait.seconds = seconds;
    pending.push_back(door->LateExec(
        [slot, rule] {
          if (slot) rule(slot.get());
        },
        wait));
  }
}

namespace {
// The objects a basket holds directly (inactive ones too), not the basket.
std::vector<engine::Ref<Core::IObject>> HeldBy(IOBasket* basket) {
  std::vector<engine::Ref<Core::IObject>> held;
  engine::Transform* s = basket->Slot();
  // The search goes through all depths, so the parent test drops objects nested inside a held one;
  // those disappear and return with their holder.
  for (Core::IObject* o : s->gameObject()->GetComponentsInChildren<Core::IObject>(true))
    if (o != basket && o->transform()->parent() == s) held.emplace_back(o);
  return held;
}
}  // namespace

void DoorSlots::HideSlot(engine::SceneObject* slot) {
  if (!slot) return;
  if (auto* basket = slot->GetComponent<IOBasket>()) {
    basket->ToggleAllColliders(false);
    // The list is fixed when the door shuts and copied into the callback, so only these objects
    // are hidden when the squeeze ends, even if the basket's contents change during it.
    std::vector<engine::Ref<Core::IObject>> held = HeldBy(basket);
    engine::Transform* s = basket->Slot();
    // A reopening before the squeeze ends must not see its objects hidden.
    engine::Tweens::Kill(s);
    engine::DOScale(s, kShutSlotScale, kSlotSeconds)->OnComplete([held] {
      for (const auto& r : held)
        if (Core::IObject* o = r.get()) o->gameObject()->SetActive(false);
    });
    for (const auto& r : held)
      if (Core::IObject* o = r.get()) o->ToggleAllColliders(false);
  }
  // Reaches slots without a basket as well, and objects nested deeper than HeldBy looks.
  for (Core::IObject* o : slot->GetComponentsInChildren<Core::IObject>(true)) o->ToggleAllColliders(false);
}

void DoorSlots::ShowSlot(engine::SceneObject* slot) {
  if (!slot) return;
  if (auto* basket = slot->GetComponent<IOBasket>()) {
    basket->ToggleAllColliders(true);
    engine::Transform* s = basket->Slot();
    // A shut squeeze still running would deactivate these objects on completion, so it is stopped
    // before they are shown.
    engine::Tweens::Kill(s);
    for (const auto& r : HeldBy(basket))
      if (Core::IObject* o = r.get()) o->gameObject()->SetActive(true);
    engine::DOScale(s, engine::Vector3{1, 1, 1}, kSlotSeconds);
  }
  for (Core::IObject* o : slot->GetComponentsInChildren<Core::IObject>(true)) o->ToggleAllColliders(true);
}

}  // namespace Game::Objects
