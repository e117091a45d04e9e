#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace orvane::common {

// A calendar date-time with millisecond resolution. Its kind (UTC or local)
// is not kept: the arithmetic counts wall-clock fields against 1970-01-01.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class DateTimeHelper {
 public:
  // 95645464849000 ms is 5000-11-19 16:40:49 UTC, the last count converted.
  static constexpr std::int64_t kMaxMilliseconds = 95645464849000LL;

  static DateTime getDateTimeFromMillisecondsSince1970(std::int64_t milliseconds);
  static std::int64_t getMillisecondsSince1970FromDateTime(DateTime datetime);
  // 0 for any date before 1971, whatever the offset.
  static std::int64_t getMillisecondsSince1970FromDateTimeWithTimeZone(DateTime datetime,
                                                                       float timeZoneOffset);

  // The device's local wall clock, counted as if it were UTC.
  static DateTime LocalNow();
  static DateTime MakeDateTime(int year, unsigned month, unsigned day, unsigned hour = 0, unsigned minute = 0,
                               unsigned second = 0, unsigned millisecond = 0);
  // "2024-03-05 14:07:09"
  static std::string ToText(DateTime datetime);
  static int Year(DateTime datetime);
};

}  // namespace orvane::common
