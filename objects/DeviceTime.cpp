/*
 * Supplies the local time of day, either from the system clock or from a fixed override.
 */
#include "objects/DeviceTime.h"

#include <ctime>

namespace Game::inline Objects {

namespace {
std::optional<DeviceTime::HourMinute> g_fixed;
}

DeviceTime::HourMinute DeviceTime::Now() {
  if (g_fixed) return *g_fixed;
  const std::time_t now = std::time(nullptr);
  // localtime_r fills this local struct instead of a shared static one.
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

void DeviceTime::SetFixed(std::optional<HourMinute> fixed) { g_fixed = fixed; }

}  // namespace Game::Objects
