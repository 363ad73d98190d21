/*
 * Unlocks the scrolling layer's y axis on a tap, sends the layer to the button's floor and locks
 * the axis again after a short delay.
 */
#include "props/mechanics/IOFloorButton.h"

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOFloorButton::Init() {
  IObject::Init();
  isStatic = true;
}

bool IOFloorButton::OnTap(engine::Vector2, int) {
  // A pending relock is dropped first: with a second tap 0.4 seconds after the first, it would
  // lock the axis 0.1 seconds into the new move.
  relock_.Stop();
  Core::InteractiveSystem* room = ISystem();
  Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  if (!layer) return true;
  layer->lockY = false;
  layer->SetMultilevelIndex(floorIndex, false);
  relock_ = StartCoroutine(Relock());
  return true;
}

engine::Routine IOFloorButton::Relock() {
  co_await engine::Wait::Seconds(kRelockDelay);
  Core::InteractiveSystem* room = ISystem();
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr) layer->lockY = true;
}

void IOFloorButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("floorIndex", floorIndex);
}

}  // namespace Game::Props
