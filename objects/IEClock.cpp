/*
 * Polls the device time at each fixed step and hands it as text to the label and the digit
 * display, whichever exist.
 */
#include "objects/IEClock.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "objects/DeviceTime.h"
#include "objects/DigitDisplay.h"

namespace Game::inline Objects {

void IEClock::Start() {
  if (!timer) timer = GetComponent<engine::Text>();
  if (!display) display = GetComponentInChildren<DigitDisplay>(true);
}

void IEClock::FixedUpdate() {
  const DeviceTime::HourMinute now = DeviceTime::Now();
  // Neither part is padded: five past nine gives "9:5".
  std::string shown = std::to_string(now.hour) + ":" + std::to_string(now.minute);
  // The pictures change only when the minute does: an idle room stays cheap.
  if (shown == shown_) return;
  shown_ = std::move(shown);
  // Both displays read shown_, since the local string has been moved from.
  if (engine::Text* t = timer.get()) t->SetText(shown_);
  if (DigitDisplay* d = display.get()) d->SetText(shown_);
}

void IEClock::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("timer", timer);
  f.ref("display", display);
}

}  // namespace Game::Objects
