/*
 * Start finds the label and launches an endless routine whose repeated Tick calls read the device
 * time and rewrite the text.
 */
#include "objects/TimeClock.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "objects/DeviceTime.h"

namespace Game::inline Objects {

std::string TimeClock::DualNumber(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

void TimeClock::Start() {
  if (!label) label = GetComponent<engine::Text>();
  StartCoroutine(Run());
}

engine::Routine TimeClock::Run() {
  co_await engine::Wait::Seconds(kFirstDelay);
  for (;;) {
    Tick();
    co_await engine::Wait::Seconds(kInterval);
  }
}

void TimeClock::Tick() {
  const DeviceTime::HourMinute now = DeviceTime::Now();
  // The separator goes off every other reading: the colon blinks.
  blink = !blink;
  // Hours 0 and 12 both read 00, and 15:07 gives "03 : 07". The separator without the colon is
  // also three characters long, so the string keeps its length.
  shown_ = DualNumber(now.hour % 12) + (blink ? " : " : "   ") + DualNumber(now.minute);
  if (engine::Text* t = label.get()) t->SetText(shown_);
}

void TimeClock::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("label", label);
}

}  // namespace Game::Objects
