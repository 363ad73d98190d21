#include "objects/DoorSlots.h"

#include "core/IObject.h"
#include "core/library/Collider2DExtension.h"
#include "core/library/TransformExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace Game {

engine::Collider2D* DoorSlots::MakeCloseCollider(Core::IObject* door, engine::Collider2D* touch) {
  using Library::TransformExtension;
  engine::Transform* child = TransformExtension::FindChildIncludingInactive(door->transform(), kCloseColliderName);
  if (!child) child = TransformExtension::CreateChild(door->transform(), kCloseColliderName);
  child->SetLocalPosition({0, 0, 0});
  engine::SceneObject* o = child->gameObject();
  engine::Collider2D* c = o->GetComponent<engine::Collider2D>();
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
  // Only the latest state counts: a quick close after an open must not be
  // undone by the open's late change.
  for (auto& h : pending) h.Stop();
  pending.clear();
  for (const auto& s : slots) {
    engine::Ref<engine::SceneObject> slot = s;
    engine::WaitSpec wait;
    wait.kind = engine::WaitSpec::Kind::Seconds;
    wait.seconds = seconds;
    pending.push_back(door->LateExec([slot, on] { SetTouchable(slot.get(), on); }, wait));
  }
}

}  // namespace Game
