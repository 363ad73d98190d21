#include "objects/ClockHands.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "objects/DeviceTime.h"

namespace Game::inline Objects {

void ClockHands::Update() {
  const DeviceTime::HourMinute now = DeviceTime::Now();
  // Degrees grow anticlockwise in the world, so the hands turn by minus.
  if (engine::Transform* h = hourHand.get()) h->SetLocalEulerAngles({0, 0, -HourAngle(now.hour, now.minute)});
  if (engine::Transform* m = minuteHand.get()) m->SetLocalEulerAngles({0, 0, -MinuteAngle(now.minute)});
}

void ClockHands::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("hourHand", hourHand);
  f.ref("minuteHand", minuteHand);
}

}  // namespace Game::Objects