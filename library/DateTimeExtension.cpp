/*
 * Converts between zone-less wall-clock dates, whole-second counts and text. MakeDate does the
 * bare calendar arithmetic; Make checks the fields before calling it, and Now feeds it the
 * device's local time. Text is parsed to an integer and then passes through TryFromUnixTime, the
 * range check both FromUnixTime overloads share. The overloads differ in what they return when
 * that check fails.
 */
#include "library/DateTimeExtension.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace Library {

namespace {
using namespace std::chrono;

// Checks nothing, so the fields must already form a real date. Using local_days keeps the result
// free of any time zone.
DateTime MakeDate(int y, int mo, int d, int h, int mi, int s) {
  const local_days date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
  return DateTime{date} + hours{h} + minutes{mi} + seconds{s};
}
}  // namespace

// Set during static initialisation, so static initialisers in other source files can't rely on it
// being ready.
const DateTime DateTimeExtension::epoch = MakeDate(1970, 1, 1, 0, 0, 0);

DateTime DateTimeExtension::MinValue() { return MakeDate(1, 1, 1, 0, 0, 0); }
DateTime DateTimeExtension::MaxValue() { return MakeDate(9999, 12, 31, 23, 59, 59) + microseconds{999999}; }

DateTime DateTimeExtension::Make(int y, int mo, int d, int h, int mi, int s) {
  const year_month_day ymd{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
  // ok() refuses days the month lacks, such as 30 February, and a seconds value of 60 is refused
  // too.
  if (!ymd.ok() || y < 1 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
    engine::Log::Warning("DateTime: " + std::to_string(y) + "-" + std::to_string(mo) + "-" + std::to_string(d) + " " +
                         std::to_string(h) + ":" + std::to_string(mi) + ":" + std::to_string(s) +
                         " is no date, using 1970-01-01");
    return epoch;
  }
  return MakeDate(y, mo, d, h, mi, s);
}

DateTime DateTimeExtension::Now() {
  const auto now = system_clock::now();
  const std::time_t tt = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&tt, &local);
  // std::tm holds whole seconds only, so the microseconds come from the system clock. The
  // remainder keeps the sign of a count before 1970, hence the shift below: -250000 becomes
  // 750000.
  const auto frac = duration_cast<microseconds>(now.time_since_epoch()) % seconds{1};
  return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
         (frac.count() < 0 ? frac + seconds{1} : frac);
}

std::string DateTimeExtension::ToString(DateTime date) {
  // floor rounds down rather than toward zero, so a date before 1970 still gets a time of day
  // counted forward from its own midnight.
  const local_days midnight = floor<days>(date);
  const year_month_day ymd{midnight};
  const hh_mm_ss<microseconds> tod{date - midnight};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(tod.hours().count()),
                static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()));
  return buf;
}

// 1.5 seconds after epoch gives 1, and 1.5 seconds before it gives -1.
int64_t DateTimeExtension::ToUnixTime(DateTime date) {
  // duration_cast truncates toward zero, as the saved timers expect.
  return duration_cast<seconds>(date - epoch).count();
}

std::optional<DateTime> DateTimeExtension::TryFromUnixTime(int64_t s) {
  const int64_t lo = ToUnixTime(MinValue());
  const int64_t hi = ToUnixTime(MaxValue());
  // Must come before the addition: a huge count would overflow once converted to microseconds. The
  // upper limit hi is 253402300799.
  if (s < lo || s > hi) return std::nullopt;
  return epoch + seconds{s};
}

DateTime DateTimeExtension::FromUnixTime(int64_t s) {
  if (auto d = TryFromUnixTime(s)) return *d;
  engine::Log::Error("FromUnixTime: " + std::to_string(s) + " seconds is outside the calendar, using 1970-01-01");
  return epoch;
}

DateTime DateTimeExtension::FromUnixTime(const std::string& text, DateTime defaultValue) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  if (b < e && text[b] == '+') ++b;  // from_chars takes '-' but not '+'
  int64_t s = 0;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  auto [ptr, ec] = std::from_chars(first, last, s);
  // from_chars stops at the first character it can't use, so "12.5" reads as 12 and is refused by
  // ptr != last. ec covers text without digits and values too big for int64_t.
  if (b == e || ec != std::errc() || ptr != last) {
    // Empty text gives the default silently, while text of spaces alone is logged.
    if (!text.empty()) engine::Log::Warning("FromUnixTime: \"" + text + "\" is not a whole number of seconds");
    return defaultValue;
  }
  if (auto d = TryFromUnixTime(s)) return *d;
  engine::Log::Error("FromUnixTime: " + text + " seconds is outside the calendar");
  return defaultValue;
}

void DateTimeExtension::RunReadWriteTest() {
  // Read before the new value overwrites it; with nothing stored, "0" shows as 1970-01-01.
  const std::string last = engine::PlayerPrefs::GetString("UNIX_TIME", "0");
  engine::Log::Info("LAST UNIX TIME : " + last);
  engine::Log::Info("LAST DATETIME : " + ToString(FromUnixTime(last, MinValue())));
  const std::string now = std::to_string(ToUnixTime(Now()));
  engine::Log::Info("Current UNIX TIME : " + now);
  engine::PlayerPrefs::SetString("UNIX_TIME", now);
  engine::PlayerPrefs::Save();
}

}  // namespace Library
