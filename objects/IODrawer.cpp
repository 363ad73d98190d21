/*
 * Lets an open drawer scroll the room and raises its sorting order as its slots appear. Init
 * records the resting order, which SlotShown counts up from and SlotHidden restores.
 */
#include "objects/IODrawer.h"

#include <algorithm>

#include "engine/render/SortingGroup.h"
#include "engine/scene/Fields.h"
#include "objects/DoorSlots.h"
#include "objects/ScrollLayer.h"

namespace Game::inline Objects {

void IODrawer::Init() {
  IOCupboardFront::Init();
  if (!sortingGroup) sortingGroup = GetComponent<engine::SortingGroup>();
  if (engine::SortingGroup* g = sortingGroup.get()) originalSortingOrder = g->sortingOrder();
}

Core::IObject* IODrawer::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (currentState != 1) return nullptr;
  return ScrollLayer::PointerDown(this, worldPoint, pointerId);
}

void IODrawer::SlotHidden(engine::SceneObject* slotObject) {
  DoorSlots::HideSlot(slotObject);
  // Hiding one slot drops the whole lift at once, not just that slot's step.
  if (engine::SortingGroup* g = sortingGroup.get()) g->SetSortingOrder(originalSortingOrder);
}

void IODrawer::SlotShown(engine::SceneObject* slotObject) {
  DoorSlots::ShowSlot(slotObject);
  // A restored open drawer is applied again once the room has loaded: it
  // never rises past one step per slot.
  const int top = originalSortingOrder + kOrderPerSlot * static_cast<int>(slot.size());
  // With a resting order of 5 and two slots the top is 9: the order goes 5, 7, 9, and a further
  // call leaves it at 9.
  if (engine::SortingGroup* g = sortingGroup.get())
    g->SetSortingOrder(std::min(g->sortingOrder() + kOrderPerSlot, top));
}

void IODrawer::SerializeFields(engine::Fields& f) {
  IOCupboardFront::SerializeFields(f);
  f.ref("sortingGroup", sortingGroup);
}

}  // namespace Game::Objects
