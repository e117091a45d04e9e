/*
 * Converts between a stored pair, UTC milliseconds and an offset in hours, and the local wall
 * clock. Reading local time adds the offset and setting it subtracts the offset, so the stored
 * milliseconds stay in UTC. The offset itself is never changed by these conversions, so it must be
 * right before a local time is set.
 */
#include "orvane/common/values/SerializedDateTime.hpp"

#include <cmath>

#include "orvane/common/core/DocumentFields.hpp"
#include "text/DateText.hpp"

namespace orvane::common {

ENGINE_TYPE(SerializedDateTime);
namespace {
// The offset in milliseconds, computed in single precision like the stored field.
float OffsetMilliseconds(float timeZone) { return timeZone * 3600000.0f; }
}  // namespace

// timeZone keeps its initial 0, so the local time read back gets no further shift.
SerializedDateTime::SerializedDateTime()
    : millisecondsSince1970(
          DateTimeHelper::getMillisecondsSince1970FromDateTime(DateTimeHelper::LocalNow())) {}

SerializedDateTime::SerializedDateTime(std::int64_t milliseconds, float tz)
    : millisecondsSince1970(milliseconds), timeZone(tz) {}

SerializedDateTime::SerializedDateTime(DateTime date, float tz)
    : millisecondsSince1970(DateTimeHelper::getMillisecondsSince1970FromDateTime(date)), timeZone(tz) {}

DateTime SerializedDateTime::DateTimeObjectLocalTime() const {
  // Hours become whole milliseconds in double precision: 5.5 gives 19800000.
  const auto shift = std::chrono::milliseconds(std::llround(static_cast<double>(timeZone) * 3600000.0));
  return DateTimeHelper::getDateTimeFromMillisecondsSince1970(millisecondsSince1970) + shift;
}

void SerializedDateTime::SetDateTimeObjectLocalTime(DateTime date) {
  // Round half to even, the default rounding mode.
  const auto r = static_cast<std::int64_t>(std::nearbyint(OffsetMilliseconds(timeZone)));
  // With an offset of 2, a local 02:00 on 1970-01-01 is 7200000 - 7200000 = 0.
  millisecondsSince1970 = DateTimeHelper::getMillisecondsSince1970FromDateTime(date) - r;
}

std::int64_t SerializedDateTime::LocalMillisecondsSince1970() const {
  return millisecondsSince1970 + static_cast<std::int64_t>(std::trunc(OffsetMilliseconds(timeZone)));
}

std::string SerializedDateTime::ToString() const {
  const DateTime date = DateTimeHelper::getDateTimeFromMillisecondsSince1970(millisecondsSince1970);
  // The time passed on is unshifted; the offset goes separately.
  return text::DateText::WithZone(DateTimeHelper::getMillisecondsSince1970FromDateTime(date), timeZone);
}

const DocumentFields<SerializedDateTime>& SerializedDateTime::Document() {
  using D = SerializedDateTime;
  // Built on the first call, then shared by later callers.
  static const auto fields =
      DocumentFields<D>()
          .Long("MillisecondsSince1970", &D::MillisecondsSince1970, &D::SetMillisecondsSince1970)
          .Via("MillisecondsSince1970()", "SetMillisecondsSince1970")
          .Float("TimeZone", &D::TimeZone, &D::SetTimeZone)
          .Via("TimeZone()", "SetTimeZone");
  return fields;
}

}  // namespace orvane::common
