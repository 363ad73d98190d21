/*
 * Measures a press by polling: OnPointerDown stores the start time and Update compares it with the
 * clock, so the signal comes while the pointer is still down, not on its release.
 */
#include "creators/scene/LongPressEventTrigger.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData&) {
  timePressStarted = engine::Time::time();
  isPointerDown = true;
  longPressTriggered = false;
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData&) { isPointerDown = false; }

void LongPressEventTrigger::OnPointerExit(engine::PointerEventData&) { isPointerDown = false; }

void LongPressEventTrigger::Update() {
  if (!isPointerDown || longPressTriggered) return;
  if (engine::Time::time() - timePressStarted > durationThreshold) {
    // Set before Invoke, so listeners already see this press as a long one.
    longPressTriggered = true;
    onLongPress.Invoke();
  }
}

void LongPressEventTrigger::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("durationThreshold", durationThreshold);
}

}  // namespace Game::Creators
