/*
 * Keeps the band tied to its holder and couples it to the stand's bag slot. Init hands the band to
 * the holder and subscribes to the slot, so the rope follows bags coming and going; OnDestroy
 * drops those subscriptions. During a drag OnPositionUpdate limits the move, and afterwards
 * OnReleased and the per-frame IUpdate send the band home through BackToHolder. IUpdate also
 * drains the bag while the band's parent is a character.
 */
#include "characters/wearables/wear/IOSalineBand.h"

#include <cmath>

#include "core/ID.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/IObjectSlot.h"

namespace Game::inline Characters {

void IOSalineBand::Init() {
  WearableItem::Init();
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER, Core::ID::OBJECTHOLDER});
  originalSortingOrder_ = 0;
  if (Core::IObject* h = holder.get()) h->OnHandleInteractee(this);
  auto* bag = dynamic_cast<IObjectSlot*>(salinePackHolder.get());
  // A nonzero listener id means an earlier Init has already subscribed. A second subscription
  // would overwrite the ids that OnDestroy needs to remove the first.
  if (!bag || attachedListener_) return;
  // The listeners capture this copy of the reference, not the band, and test it again at each
  // signal.
  engine::Ref<engine::SceneObject> line = rope;
  if (engine::SceneObject* r = line.get()) r->SetActive(bag->HeldObject() != nullptr);
  attachedListener_ = bag->ObjectAttached().AddListener([line](Core::IObject*) {
    if (engine::SceneObject* r = line.get()) r->SetActive(true);
  });
  removedListener_ = bag->ObjectRemoved().AddListener([line](Core::IObject*) {
    if (engine::SceneObject* r = line.get()) r->SetActive(false);
  });
}

void IOSalineBand::OnDestroy() {
  if (auto* bag = dynamic_cast<IObjectSlot*>(salinePackHolder.get())) {
    if (attachedListener_) bag->ObjectAttached().RemoveListener(attachedListener_);
    if (removedListener_) bag->ObjectRemoved().RemoveListener(removedListener_);
  }
  attachedListener_ = removedListener_ = 0;
  WearableItem::OnDestroy();
}

bool IOSalineBand::OutOfReach(engine::Vector3 p) const {
  const Core::IObject* h = holder.get();
  if (!h) return false;
  const engine::Vector3 at = h->transform()->position();
  return std::hypot(p.x - at.x, p.y - at.y) > moveRadius;
}

engine::Vector3 IOSalineBand::OnPositionUpdate(engine::Vector3 newPosition) {
  if (Core::IObject* h = holder.get(); h && OutOfReach(newPosition)) {
    // Scales the offset to length moveRadius. With the holder at (0, 0) and radius 3, a request
    // for (6, 8) gives d = 10 and the point (1.8, 2.4); z is taken from the holder.
    const engine::Vector3 at = h->transform()->position();
    const float dx = newPosition.x - at.x, dy = newPosition.y - at.y;
    const float d = std::hypot(dx, dy);
    newPosition = {at.x + dx / d * moveRadius, at.y + dy / d * moveRadius, at.z};
  }
  return WearableItem::OnPositionUpdate(newPosition);
}

void IOSalineBand::BackToHolder() {
  Core::IObject* h = holder.get();
  if (!h || static_cast<Core::IEntity*>(h) == Parent()) return;
  h->OnHandleInteractee(this);
  if (engine::SpriteRenderer* r = Renderer()) r->SetSortingOrder(originalSortingOrder_);
}

void IOSalineBand::OnReleased() {
  // Resting on its holder (the room settling at load) it stays put.
  if (Parent() && Parent() == static_cast<Core::IEntity*>(holder.get()) && !IsSelected()) return;
  WearableItem::OnReleased();
  if (!Parent()) BackToHolder();
}

void IOSalineBand::IUpdate() {
  WearableItem::IUpdate();
  if (IsSelected()) return;
  Core::IEntity* parent = Parent();
  Core::IObject* h = holder.get();
  // The reach test comes before the draining, so a wearer who has moved too far loses the band and
  // the bag is not emptied in that frame.
  if (h && parent != static_cast<Core::IEntity*>(h) && OutOfReach(transform()->position())) {
    BackToHolder();
    return;
  }
  if (!parent || parent->id != Core::ID::CHARACTER) return;
  auto* bag = dynamic_cast<IObjectSlot*>(salinePackHolder.get());
  if (auto* drip = bag ? dynamic_cast<IDrainingCarrier*>(bag->HeldObject()) : nullptr) drip->EmptyTheCarrier();
}

void IOSalineBand::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f.ref("holder", holder);
  f.ref("salinePackHolder", salinePackHolder);
  f("moveRadius", moveRadius);
  f.ref("rope", rope);
}

}  // namespace Game::Characters
