/*
 * Shows the device's time by setting each hand's angle afresh from the clock every frame. No turn
 * is accumulated, so skipped frames or a changed device time leave no error behind.
 */
#include "props/mechanics/IOAnalogClock.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "objects/DeviceTime.h"

namespace Game::inline Props {

void IOAnalogClock::Init() {
  id = Core::ID::CLOCK;
  onReleaseFilter.Reset();
  isStatic = true;
  // Sixty units of 6 degrees make a full turn, and the minus sign turns the hands clockwise.
  rotateDir = {0, 0, -6};
}

void IOAnalogClock::IUpdate() {
  IObject::IUpdate();
  const DeviceTime::HourMinute now = DeviceTime::Now();
  ShowTime(now.hour, now.minute, now.second);
}

void IOAnalogClock::ShowTime(int hour, int minute, int second) {
  if (engine::Transform* s = secTransform.get()) s->SetEulerAngles(rotateDir * static_cast<float>(second));
  if (engine::Transform* m = minutesTransform.get()) m->SetEulerAngles(rotateDir * static_cast<float>(minute));
  // The hour hand moves on with the minutes.
  const float hours = static_cast<float>(minute) / 60.0f + static_cast<float>(hour);
  // An hour spans five units of the dial. 3:30 gives 3.5 * 5 = 17.5 units, or -105 degrees; 15:30
  // gives -465, the same direction one full turn on, so 24-hour values need no reduction.
  if (engine::Transform* h = hoursTransform.get()) h->SetEulerAngles(rotateDir * (hours * 5.0f));
}

void IOAnalogClock::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("secTransform", secTransform);
  f.ref("minutesTransform", minutesTransform);
  f.ref("hoursTransform", hoursTransform);
}

}  // namespace Game::Props
