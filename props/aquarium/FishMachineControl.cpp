/*
 * Turns taps and downward pulls into calls on the linked FishMachine. A press is claimed only by a
 * Spin control that has a machine; the drag then measures the pull from where that press began,
 * and releasing frees the pointer.
 */
#include "props/aquarium/FishMachineControl.h"

#include "engine/scene/Fields.h"
#include "props/aquarium/FishMachine.h"

namespace Game::inline Props {

void FishMachineControl::Init() {
  IObject::Init();
  isStatic = true;
}

bool FishMachineControl::OnTap(engine::Vector2, int) {
  FishMachine* m = machine.get();
  if (!m) return false;
  if (action == Action::Spin) m->SpinFromEvent();
  else m->InstantiateFish();
  return true;
}

Core::IObject* FishMachineControl::OnPointerDown(engine::Vector2 worldPos, int pointerId) {
  if (action != Action::Spin || !machine) return nullptr;
  pullingPointer_ = pointerId;
  pullStartY_ = worldPos.y;
  pulled_ = false;
  return this;
}

Core::IObject* FishMachineControl::OnPointerDrag(engine::Vector2 worldPos, int pointerId) {
  if (pointerId != pullingPointer_) return nullptr;
  // Pressed at y 2.0, a finger at 1.6 has come down 0.4 and starts the spin. pulled_ stays set
  // until the next press, so dragging on or back up starts no other.
  if (!pulled_ && pullStartY_ - worldPos.y >= kPullDistance) {
    pulled_ = true;
    if (FishMachine* m = machine.get()) m->SpinFromEvent();
  }
  return this;
}

Core::IObject* FishMachineControl::OnPointerUp(engine::Vector2, int pointerId) {
  if (pointerId != pullingPointer_) return nullptr;
  pullingPointer_ = -1;
  return this;
}

void FishMachineControl::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("machine", machine);
  f("action", action);
}

}  // namespace Game::Props
