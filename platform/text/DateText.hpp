#pragma once
// Dates and times as text, locale-independent. A point in time is a count
// of milliseconds since 1970-01-01 00:00:00 on the proleptic Gregorian
// calendar; whether it is UTC or a local wall clock is the caller's business.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

struct CivilTime {
  std::int64_t year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const CivilTime&) const = default;
};

struct DateText {
  static CivilTime FromMilliseconds(std::int64_t millisecondsSince1970);
  // Fields out of range carry over (month 13 is January of the next year).
  static std::int64_t ToMilliseconds(const CivilTime& time);

  // The default text of a date and time: "MM/dd/yyyy HH:mm:ss", as
  // "01/01/1970 00:00:00".
  static std::string Default(const CivilTime& time);
  static std::string Default(std::int64_t millisecondsSince1970) {
    return Default(FromMilliseconds(millisecondsSince1970));
  }
  // ISO 8601 with milliseconds and a Z: "1970-01-01T00:00:00.000Z".
  static std::string Iso(const CivilTime& time);
  static std::string Iso(std::int64_t millisecondsSince1970) {
    return Iso(FromMilliseconds(millisecondsSince1970));
  }

  // A stored date with its time-zone offset in hours: the default text of
  // the count, " GMT", then the offset when it is not 0 ("+2", "-3", "+5.5").
  static std::string WithZone(std::int64_t millisecondsSince1970, float timeZoneHours);

  // Reads the two forms above (ISO also without milliseconds, without the Z,
  // or with a space for the T). Checks every field's range.
  static std::optional<CivilTime> ParseDefault(std::string_view text);
  static std::optional<CivilTime> ParseIso(std::string_view text);

  static bool IsLeapYear(std::int64_t year);
  static int DaysInMonth(std::int64_t year, int month);
};

}  // namespace text
