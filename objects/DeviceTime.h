#pragma once
// The device's local time of day for the clocks; tests can set a fixed one.
#include <optional>

namespace Game::inline Objects {

class DeviceTime {
 public:
  struct HourMinute {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
  };
  // The local time now, or the fixed one when set.
  static HourMinute Now();
  // Fixes the time every clock reads (none: the device clock again).
  static void SetFixed(std::optional<HourMinute> fixed);
};

}  // namespace Game::Objects