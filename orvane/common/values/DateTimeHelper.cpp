/*
 * Converts between millisecond counts, calendar fields and text, with 1970-01-01 as the zero
 * point. DateTime carries no zone, so callers have to keep track of whether a value is UTC or
 * local.
 */
#include "orvane/common/values/DateTimeHelper.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/CalendarClock.hpp"

namespace orvane::common {

using std::chrono::milliseconds;

DateTime DateTimeHelper::getDateTimeFromMillisecondsSince1970(std::int64_t ms) {
  // Only the upper end is capped; negative counts pass through and give dates before 1970.
  return DateTime(milliseconds(std::min(ms, kMaxMilliseconds)));
}

std::int64_t DateTimeHelper::getMillisecondsSince1970FromDateTime(DateTime datetime) {
  return datetime.time_since_epoch().count();
}

std::int64_t DateTimeHelper::getMillisecondsSince1970FromDateTimeWithTimeZone(DateTime datetime,
                                                                              float timeZoneOffset) {
  // The year is tested before the offset is applied, so the offset cannot move a date across this
  // limit.
  if (Year(datetime) < 1971) return 0;
  // The offset is in hours and is added: 5.5 gives 19800000 ms. Rounding absorbs the fraction a
  // float offset can leave.
  const auto shift = milliseconds(std::llround(static_cast<double>(timeZoneOffset) * 3600000.0));
  return getMillisecondsSince1970FromDateTime(datetime + shift);
}

DateTime DateTimeHelper::LocalNow() {
  // The world's calendar, so a test on the virtual clock sees frames, not the system.
  return DateTime(milliseconds(engine::CalendarClock::CurrentUtcMilliseconds() +
                               engine::CalendarClock::CurrentLocalOffsetMilliseconds()));
}

DateTime DateTimeHelper::MakeDateTime(int year, unsigned month, unsigned day, unsigned hour, unsigned minute,
                                      unsigned second, unsigned millisecond) {
  const std::chrono::sys_days date =
      std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
  // The time parts are added as durations, so hour 24 lands on midnight of the next day.
  return DateTime(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second) + milliseconds(millisecond);
}

int DateTimeHelper::Year(DateTime datetime) {
  // floor, unlike a plain cast, rounds down before 1970 too: -1 ms belongs to 1969-12-31, not
  // 1970-01-01.
  const auto days = std::chrono::floor<std::chrono::days>(datetime);
  return static_cast<int>(std::chrono::year_month_day(days).year());
}

std::string DateTimeHelper::ToText(DateTime datetime) {
  const auto days = std::chrono::floor<std::chrono::days>(datetime);
  const std::chrono::year_month_day ymd(days);
  // Subtracting the floored day leaves a time of day that is never negative; its milliseconds are
  // not printed.
  const std::chrono::hh_mm_ss<milliseconds> time(datetime - days);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace orvane::common
