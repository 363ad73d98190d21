#pragma once
// Unix time on the local wall clock: whole seconds since 1970-01-01 00:00:00
// with no time zone attached (saved timers compare local times only).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Library {

// A wall-clock date and time, microsecond ticks, no zone.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

struct DateTimeExtension {
  static const DateTime epoch;

  // 0001-01-01 00:00:00 and 9999-12-31 23:59:59.999999: the dates a
  // conversion may produce.
  static DateTime MinValue();
  static DateTime MaxValue();
  static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The device's local clock now.
  static DateTime Now();
  // "yyyy-MM-dd HH:mm:ss".
  static std::string ToString(DateTime date);

  // Whole seconds from epoch, the fraction cut toward zero.
  static int64_t ToUnixTime(DateTime date);
  // epoch + seconds; none when that falls outside MinValue..MaxValue.
  static std::optional<DateTime> TryFromUnixTime(int64_t seconds);
  // epoch + seconds; out of range is logged and gives epoch.
  static DateTime FromUnixTime(int64_t seconds);
  // A whole number of seconds as text (surrounding spaces and a sign
  // allowed); `defaultValue` when it is no whole number or out of range.
  static DateTime FromUnixTime(const std::string& text, DateTime defaultValue);
  static DateTime FromUnixTime(const std::string& text) { return FromUnixTime(text, epoch); }

  // Diagnostic: logs the last stored "UNIX_TIME", its date and now, then
  // stores now.
  static void RunReadWriteTest();
};

}  // namespace Library
