/*
 * Converts between a millisecond count and calendar fields, and between those fields and two fixed
 * text layouts. Counts split into a day number and a time of day, and the day number goes through
 * a calendar whose years start in March. The writers pad whatever fields they are given without
 * checking them, while the parsers walk one position through the text and accept it only if it is
 * fully consumed and its fields pass the range check. Nothing is shared between calls.
 */
#include "text/DateText.hpp"

#include <charconv>

#include "text/NumberText.hpp"

namespace text {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds toward negative infinity where plain division truncates toward zero, so dates before 1970
// or year 0 land in the right period: FloorDiv(-1, 12) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a civil date, and back (Gregorian, proleptic).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last,
  // where it shifts no other month.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 =
  // 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the days in 400 years; 719468 is the days from 0000-03-01 to 1970-01-01, making the
  // latter day 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. On an era's last day, 146096 - 100 + 4 - 1 =
  // 145999 gives year 399 rather than 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

void Pad(std::string& out, std::int64_t value, int width) {
  // The sign is not counted in the width: -5 at width 4 becomes "-0005".
  if (value < 0) {
    out.push_back('-');
    value = -value;
  }
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view s, std::size_t& pos, std::size_t width, int& value) {
  // On failure neither the position nor the value changes.
  if (pos + width > s.size()) return false;
  for (std::size_t i = pos; i < pos + width; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  std::from_chars(s.data() + pos, s.data() + pos + width, value);
  pos += width;
  return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

bool Valid(const CivilTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DateText::DaysInMonth(t.year, t.month) &&
         t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59 &&
         t.millisecond >= 0 && t.millisecond <= 999;
}

}  // namespace

bool DateText::IsLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateText::DaysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

CivilTime DateText::FromMilliseconds(std::int64_t ms) {
  // The remainder first: days * kMsPerDay can pass the 64-bit range near its ends.
  std::int64_t rest = ms % kMsPerDay;
  // Keeps the time of day non-negative: -1 ms gives 86399999 and day -1, so 1969-12-31
  // 23:59:59.999.
  if (rest < 0) rest += kMsPerDay;
  const std::int64_t days = FloorDiv(ms, kMsPerDay);
  CivilTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3'600'000);
  rest %= 3'600'000;
  t.minute = static_cast<int>(rest / 60'000);
  rest %= 60'000;
  t.second = static_cast<int>(rest / 1000);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

std::int64_t DateText::ToMilliseconds(const CivilTime& t) {
  // Carry months into years so any month number works.
  const std::int64_t monthIndex = static_cast<std::int64_t>(t.month) - 1;
  // Month 0 has index -1, which gives December of the year before.
  const std::int64_t year = t.year + FloorDiv(monthIndex, 12);
  const int month = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  // Counting from the month's first day lets the day carry as well: 32 January becomes 1 February.
  const std::int64_t days = DaysFromCivil(year, month, 1) + (t.day - 1);
  // Widened before multiplying, since 600 hours in milliseconds already overflows a 32-bit int.
  const std::int64_t within = static_cast<std::int64_t>(t.hour) * 3'600'000 +
                              static_cast<std::int64_t>(t.minute) * 60'000 +
                              static_cast<std::int64_t>(t.second) * 1000 + t.millisecond;
  // Before 1970 the day's start may lie past the 64-bit range when the time itself does not.
  if (days < 0) return (days + 1) * kMsPerDay + (within - kMsPerDay);
  return days * kMsPerDay + within;
}

std::string DateText::Default(const CivilTime& t) {
  std::string out;
  Pad(out, t.month, 2);
  out.push_back('/');
  Pad(out, t.day, 2);
  out.push_back('/');
  Pad(out, t.year, 4);
  out.push_back(' ');
  Pad(out, t.hour, 2);
  out.push_back(':');
  Pad(out, t.minute, 2);
  out.push_back(':');
  Pad(out, t.second, 2);
  return out;
}

std::string DateText::Iso(const CivilTime& t) {
  std::string out;
  Pad(out, t.year, 4);
  out.push_back('-');
  Pad(out, t.month, 2);
  out.push_back('-');
  Pad(out, t.day, 2);
  out.push_back('T');
  Pad(out, t.hour, 2);
  out.push_back(':');
  Pad(out, t.minute, 2);
  out.push_back(':');
  Pad(out, t.second, 2);
  out.push_back('.');
  Pad(out, t.millisecond, 3);
  out.push_back('Z');
  return out;
}

std::string DateText::WithZone(std::int64_t ms, float timeZoneHours) {
  std::string out = Default(ms) + " GMT";
  // The offset is only appended; the time shown is not shifted by it.
  if (timeZoneHours != 0.0f) {
    if (timeZoneHours > 0.0f) out.push_back('+');
    out += NumberText::FromFloat(timeZoneHours);
  }
  return out;
}

std::optional<CivilTime> DateText::ParseDefault(std::string_view s) {
  CivilTime t;
  std::size_t p = 0;
  // Exactly four digits are read, so negative years and years past 9999 can be written but not
  // read back.
  int year = 0;
  if (!Digits(s, p, 2, t.month) || !Expect(s, p, '/') || !Digits(s, p, 2, t.day) || !Expect(s, p, '/') ||
      !Digits(s, p, 4, year) || !Expect(s, p, ' ') || !Digits(s, p, 2, t.hour) || !Expect(s, p, ':') ||
      !Digits(s, p, 2, t.minute) || !Expect(s, p, ':') || !Digits(s, p, 2, t.second) || p != s.size())
    return std::nullopt;
  t.year = year;
  if (!Valid(t)) return std::nullopt;
  return t;
}

std::optional<CivilTime> DateText::ParseIso(std::string_view s) {
  CivilTime t;
  std::size_t p = 0;
  int year = 0;
  if (!Digits(s, p, 4, year) || !Expect(s, p, '-') || !Digits(s, p, 2, t.month) || !Expect(s, p, '-') ||
      !Digits(s, p, 2, t.day))
    return std::nullopt;
  t.year = year;
  // A date alone is accepted and keeps the default time, midnight.
  if (p < s.size()) {
    if (s[p] != 'T' && s[p] != ' ') return std::nullopt;
    ++p;
    if (!Digits(s, p, 2, t.hour) || !Expect(s, p, ':') || !Digits(s, p, 2, t.minute) || !Expect(s, p, ':') ||
        !Digits(s, p, 2, t.second))
      return std::nullopt;
    // A fraction needs exactly three digits, so ".5" is refused.
    if (p < s.size() && s[p] == '.') {
      ++p;
      if (!Digits(s, p, 3, t.millisecond)) return std::nullopt;
    }
    if (p < s.size() && s[p] == 'Z') ++p;
  }
  if (p != s.size() || !Valid(t)) return std::nullopt;
  return t;
}

}  // namespace text
