#include "objects/IEClock.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "objects/DeviceTime.h"

namespace Game::inline Objects {

void IEClock::Start() {
  if (!timer) timer = GetComponent<engine::Text>();
}

void IEClock::FixedUpdate() {
  const DeviceTime::HourMinute now = DeviceTime::Now();
  shown_ = std::to_string(now.hour) + ":" + std::to_string(now.minute);
  if (engine::Text* t = timer.get()) t->SetText(shown_);
}

void IEClock::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("timer", timer);
}

}  // namespace Game::Objects