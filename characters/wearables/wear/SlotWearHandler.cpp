/*
 * Puts a wearable on a character as a live child placed at an anchor renderer, and takes it off
 * again. Init turns a pending template into a live item and sends it through Apply, the same path
 * a dropped item takes. Apply drops the old item, parents and sorts the new one, then records it
 * and calls the hook and the thought test. Derived slots vary this through Style and the virtual
 * hooks.
 */
#include "characters/wearables/wear/SlotWearHandler.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PaletteObject.h"
#include "characters/ThoughtBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/WearableItem.h"

namespace Game::inline Characters {

void SlotWearHandler::Init(PaletteObject* owner) {
  character = owner;
  if (Style().clearAnchorOnInit)
    if (engine::SpriteRenderer* a = anchor.get()) a->SetSprite(nullptr);
  EnsureDefault();
  if (!IsPending()) return;
  IOSimple* item = MakeLive(current.get());
  // Cleared before Apply, which would otherwise take the template for an old worn item and drop
  // it. If no live item could be made, the slot is left empty and no longer pending.
  current = nullptr;
  ClearPending();
  if (!item) return;
  // Starting at the anchor keeps the move in Apply from crossing the scene.
  if (engine::SpriteRenderer* a = anchor.get()) item->transform()->SetPosition(a->transform()->position());
  item->SetISystem(owner ? owner->ISystem() : nullptr);
  Apply(item);
}

IOSimple* SlotWearHandler::MakeLive(IOSimple* pending) {
  // An item with a customized GUID is used itself; otherwise a copy is made and the template stays
  // unworn.
  if (!pending->CustomizedGuid().empty()) return pending;
  Core::InteractiveSystem* room = character ? character->ISystem() : nullptr;
  // Without an owner or a room the parent is null, as it is when the style asks for the scene top.
  engine::Transform* under = (room && !Style().instanceAtSceneTop) ? room->transform() : nullptr;
  engine::SceneObject* copy = engine::Instantiate(pending->gameObject(), under);
  if (!copy) return nullptr;
  copy->SetName(pending->GetName());
  copy->SetActive(true);
  return copy->GetComponent<IOSimple>();
}

bool SlotWearHandler::Apply(IOSimple* item) {
  if (!item) return false;
  const SlotStyle style = Style();
  PaletteObject* owner = character.get();
  // Putting on the item already worn skips the drop. With dropOldOnlyWithOwner set and no owner,
  // the old item is replaced in the slot but is not unparented here.
  if (IOSimple* old = current.get(); old && old != item && (owner || !style.dropOldOnlyWithOwner)) {
    if (owner) owner->OnObstructInteractee(old);
    old->SetParent(nullptr, nullptr);
    // The owner normally reports the removal itself; the slot must be free
    // either way.
    if (current.get() == old) OnRemoveExternally(old);
  }
  engine::SpriteRenderer* a = anchor.get();
  if (a && !style.clearAnchorOnInit) a->SetSprite(nullptr);
  if (owner) {
    item->SetParent(owner, a ? a->transform() : nullptr);
    if (a) TakeSortingOrder(item, a->sortingOrder());
    // Follows SetParent because the target is local to the anchor. Without an owner the item is
    // neither parented nor moved, yet still becomes the current one.
    item->MoveTo(WornLocalPosition(item), WearCurve(item), true);
  }
  if (style.easeScale) item->SetLocalScaleLerped({1, 1, 1});
  if (style.resetRotation) item->SetLocalRotation(engine::Quaternion::identity());
  current = item;
  ClearPending();
  OnWorn(item);
  if (style.thought) CheckThought(style.thought);
  return true;
}

void SlotWearHandler::TakeSortingOrder(IOSimple* item, int order) {
  if (auto* wearable = dynamic_cast<WearableItem*>(item); wearable && wearable->TakeWornSortingOrder(order)) return;
  engine::SpriteRenderer* main = item->Renderer();
  if (!main) main = item->GetComponent<engine::SpriteRenderer>();
  if (!main) return;
  // Parts drawn over the item (lenses, straps) stay over it.
  const int shift = order - main->sortingOrder();
  // With the main renderer at 3, a lens at 4 and the anchor at 10, the shift is 7 and they end at
  // 10 and 11.
  for (engine::SpriteRenderer* r : item->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetSortingOrder(r->sortingOrder() + shift);
}

void SlotWearHandler::OnRemoveExternally(IOSimple* item) {
  if (!item) return;
  item->SetLocalScaleLerped(RemovedScale());
  if (Style().resetRotation) item->SetLocalRotation(engine::Quaternion::identity());
  // Only this step checks that the item is the worn one, so a report about another item does not
  // empty the slot, though its scale and the hook still run.
  if (current.get() == item) current = nullptr;
  OnTakenOff(item);
}

void SlotWearHandler::ReInit(PaletteObject* owner) {
  character = owner;
  // A pending template is left out, since it is not yet a live item in the room.
  if (IOSimple* item = current.get(); item && !IsPending() && owner) item->SetISystem(owner->ISystem());
}

void SlotWearHandler::CheckThought(int thought) const {
  PaletteObject* owner = character.get();
  if (!owner) return;
  ThoughtBehaviour* t = nullptr;
  if (auto* adult = dynamic_cast<CharacterBehaviour*>(owner)) t = adult->thought.get();
  // Serves owners that are not adults, and adults whose own thought reference is empty.
  if (!t) t = owner->GetComponent<ThoughtBehaviour>();
  if (t) t->CheckThought(static_cast<ThoughtBehaviour::Thought>(thought));
}

void SlotWearHandler::SerializeFields(engine::Fields& f) {
  WearableHandler::SerializeFields(f);
  f.ref("anchor", anchor);
}

}  // namespace Game::Characters
