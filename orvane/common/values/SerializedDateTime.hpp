#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/DateTimeHelper.hpp"

namespace orvane::common {

template <class T>
class DocumentFields;

// A point in time as stored in data assets and documents: milliseconds since
// 1970-01-01 00:00:00 UTC and the local offset from UTC in hours. A field of
// this kind is stored as {"millisecondsSince1970": int, "timeZone": number};
// documents write the same pair as "MillisecondsSince1970" and "TimeZone".
class SerializedDateTime {
 public:
  static constexpr std::int64_t MaxMilliseconds = DateTimeHelper::kMaxMilliseconds;

  // Now, on the device's local wall clock, time zone 0.
  SerializedDateTime();
  SerializedDateTime(std::int64_t milliseconds, float timeZone);
  SerializedDateTime(DateTime date, float timeZone);

  std::int64_t MillisecondsSince1970() const { return millisecondsSince1970; }
  void SetMillisecondsSince1970(std::int64_t ms) { millisecondsSince1970 = ms; }
  float TimeZone() const { return timeZone; }
  void SetTimeZone(float tz) { timeZone = tz; }

  DateTime DateTimeObjectLocalTime() const;
  void SetDateTimeObjectLocalTime(DateTime date);
  // What orders the game history and compares purchase times.
  std::int64_t LocalMillisecondsSince1970() const;

  // "01/01/1970 00:00:00 GMT", then "+2" or "-3" when there is an offset.
  std::string ToString() const;

  bool operator==(const SerializedDateTime&) const = default;

  // "MillisecondsSince1970" (long) and "TimeZone" (float).
  static const DocumentFields<SerializedDateTime>& Document();

  // Public like the document fields they mirror.
  std::int64_t millisecondsSince1970 = 0;
  float timeZone = 0.0f;

  ENGINE_FIELDS(SerializedDateTime, millisecondsSince1970, timeZone)
};

}  // namespace orvane::common
