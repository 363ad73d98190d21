/*
 * Turns pointer events into a deflection of length at most 1, kept in input_ for callers to read,
 * and moves the knob to match. A press claims the pointer, drags and the release count just for
 * that pointer, and the release recentres the knob. The stop button takes a separate path: it
 * finds the room's DroneController and lands the drone held there.
 */
#include "objects/DroneJoystick.h"

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "objects/DroneController.h"
#include "objects/IODrone.h"

namespace Game::inline Objects {

void DroneJoystick::Start() {
  engine::Button* stop = stopButton.get();
  if (!stop || stopHooked_) return;
  stopHooked_ = true;
  // The listener holds a Ref and checks it at each click, so a click that comes after the joystick
  // is gone does nothing.
  engine::Ref<DroneJoystick> self(this);
  stop->onClick.AddListener([self] {
    if (DroneJoystick* j = self.get()) j->StopDrone();
  });
}

void DroneJoystick::SetInput(engine::Vector2 v) {
  const float m = v.magnitude();
  // Only vectors longer than 1 are divided, so a light push keeps its strength and zero is never a
  // divisor: {3, 4} becomes {0.6, 0.8}, while {0.3, 0} stays.
  input_ = m > 1.0f ? v / m : v;
  if (engine::RectTransform* k = knob.get()) k->SetAnchoredPosition(input_ * handleRange);
}

void DroneJoystick::Follow(engine::Vector2 screen) {
  auto* base = dynamic_cast<engine::RectTransform*>(transform());
  engine::Vector2 local;
  if (!base || handleRange <= 0 || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(base, screen, local))
    return;
  // With a handleRange of 80, a finger 40 units right of the origin gives 0.5.
  SetInput(local / handleRange);
}

void DroneJoystick::OnPointerDown(engine::PointerEventData& e) {
  // A second finger pressing takes over; the first one's drags and release are then ignored.
  pointerId_ = e.pointerId;
  Follow(e.position);
}

void DroneJoystick::OnDrag(engine::PointerEventData& e) {
  if (e.pointerId == pointerId_) Follow(e.position);
}

void DroneJoystick::OnPointerUp(engine::PointerEventData& e) {
  if (e.pointerId != pointerId_) return;
  pointerId_ = -999;
  SetInput({0, 0});
}

void DroneJoystick::ShowStopButton(bool on) {
  if (engine::Button* stop = stopButton.get()) stop->gameObject()->SetActive(on);
}

void DroneJoystick::StopDrone() {
  Core::InteractiveSystem* room = GetComponentInParent<Core::InteractiveSystem>();
  if (!room) room = Core::InteractiveSystem::Current();
  auto* controller = room ? dynamic_cast<DroneController*>(room->droneController.get()) : nullptr;
  if (IODrone* drone = controller ? controller->currentDrone.get() : nullptr) {
    drone->ToggleDroneState(false);
    controller->ToggleDroneController(Core::Palette::State::Hidden, drone);
  }
  ShowStopButton(false);
}

void DroneJoystick::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  f.ref("knob", knob);
  f.ref("stopButton", stopButton);
  f("handleRange", handleRange);
}

}  // namespace Game::Objects
