/*
 * Converts numbers to text and back without regard to the locale. Formatting goes in stages:
 * NonFinite takes out NaN and infinities, ToDecimal splits the rest into digits and a point
 * position, and FixedText (after RoundTo) or GeneralText lays them out. FloatChars first tries
 * FixedFloatChars, an integer-only route, and falls back to those stages when it returns 0.
 * Parsing trims white space at the ends and gives an empty optional unless the whole remaining
 * text is understood.
 */
#include "text/NumberText.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace text {
namespace {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^point,
// i.e. `point` digits stand before the decimal point.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; "0" for zero
  // May be zero or negative: 0.05 is digits "5" with point -1.
  int point = 1;
};

// Reads the digits off to_chars' scientific form: 1234.5 gives 1.2345e+03, so digits "12345" and
// point 4. Without a precision these are the shortest digits that read back to the same T; with
// one, precision + 1 digits are made before trailing zeros are dropped.
template <class T>
Decimal ToDecimal(T value, int precision = -1) {
  Decimal d;
  d.negative = std::signbit(value);
  char buf[64];
  const auto res =
      precision < 0
          ? std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific)
          : std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision);
  const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  int exponent = 0;
  // from_chars does not accept a plus sign, so it is stepped over.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  d.point = exponent + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  // Zero has a single form, which IsZero and the layout code rely on.
  if (d.digits == "0") d.point = 1;
  return d;
}

bool IsZero(const Decimal& d) { return d.digits == "0"; }

// Rounds to `fraction` digits after the point, halves away from zero.
void RoundTo(Decimal& d, int fraction) {
  // Counts the digits that survive. Rounding works on the decimal digits, not the binary value:
  // 2.675 to two places has "2675" and keep 3, sees the 5 and becomes 2.68, though the double lies
  // slightly below 2.675.
  const long keep = static_cast<long>(d.point) + fraction;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first digit lies at least two places below the last one kept, so it cannot round up: 0.004
  // to one place has point -2 and keep -1.
  if (keep < 0) {
    d.digits.assign(1, '0');
    d.point = 1;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long i = keep - 1;
    for (; i >= 0; --i) {
      char& c = d.digits[static_cast<std::size_t>(i)];
      if (c == '9') {
        c = '0';
      } else {
        ++c;
        break;
      }
    }
    // The carry ran past the first digit. 9.99 to one place turns "99" into "00", then "100" with
    // point 2, which is 10. With keep 0 the loop does not run at all, and 0.6 to no places becomes
    // "1" with point 1.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Reached when keep was 0 and the value rounded down, as 0.4 does to no places.
  if (d.digits.empty()) {
    d.digits.assign(1, '0');
    d.point = 1;
  }
}

// Takes its Decimal by value because RoundTo changes it. Places beyond the known digits are filled
// with zeros, so the result has exactly `fraction` decimals after clamping.
std::string FixedText(Decimal d, int fraction, bool groups) {
  fraction = std::clamp(fraction, 0, 99);
  RoundTo(d, fraction);
  std::string integer;
  if (d.point <= 0 || IsZero(d)) {
    integer = "0";
  } else {
    for (int i = 0; i < d.point; ++i)
      integer.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
  }
  std::string out;
  // Tested after rounding, so -0.001 to two places reads 0.00 without a sign.
  if (d.negative && !IsZero(d)) out.push_back('-');
  if (groups) {
    // The first group takes the odd digits, leaving whole threes: 1234567 has seven digits, so one
    // goes first and gives 1,234,567. A multiple of three starts with a full group, which avoids a
    // leading comma.
    const std::size_t first = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
    out.append(integer, 0, first);
    for (std::size_t i = first; i < integer.size(); i += 3) {
      out.push_back(',');
      out.append(integer, i, 3);
    }
  } else {
    out += integer;
  }
  if (fraction > 0) {
    out.push_back('.');
    for (int i = 0; i < fraction; ++i) {
      // Negative while still in the zeros after the point: 0.05 has point -1, so the first place
      // has index -1 and prints 0, the second has index 0 and prints 5.
      const int index = d.point + i;  // digit index of 10^-(i+1)
      out.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) && !IsZero(d)
                        ? d.digits[static_cast<std::size_t>(index)]
                        : '0');
    }
  }
  return out;
}

// General form: fixed for exponents -4 .. sciFrom-1, else d.dddE+XX.
std::string GeneralText(const Decimal& d, int sciFrom) {
  std::string out;
  if (d.negative && !IsZero(d)) out.push_back('-');
  const int exponent = d.point - 1;
  if (IsZero(d)) return out + "0";
  // Callers pass 15 for doubles and 7 for floats: the double 1e15 becomes 1E+15, while the next
  // power down is written out in full.
  if (exponent < -4 || exponent >= sciFrom) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back('.');
      out.append(d.digits, 1);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    // The exponent has at least two digits, as in 1E-05.
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
    return out;
  }
  if (d.point <= 0) {
    out += "0.";
    // 0.0001 has point -3, so three zeros go before its digit.
    out.append(static_cast<std::size_t>(-d.point), '0');
    out += d.digits;
    return out;
  }
  // Runs to the longer of the two: "12" with point 4 is padded to 1200, while "1235" with point 3
  // gets its dot before the last digit. A whole number never reaches the dot.
  for (int i = 0; i < std::max<int>(d.point, static_cast<int>(d.digits.size())); ++i) {
    if (i == d.point) out.push_back('.');
    out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
  }
  return out;
}

template <class T>
std::optional<std::string> NonFinite(T value) {
  if (std::isnan(value)) return std::string("NaN");
  if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
  return std::nullopt;
}

// Compared as unsigned, so bytes of 0x80 and above count as text and not as white space.
std::string_view TrimSpaces(std::string_view s) {
  // Texts read from documents rarely carry white space: no loop for those.
  if (s.empty() ||
      (static_cast<unsigned char>(s.front()) > ' ' && static_cast<unsigned char>(s.back()) > ' '))
    return s;
  const auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = TrimSpaces(text);
  bool plus = false;
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    plus = true;
  }
  // from_chars takes a minus but no plus, hence the plus is removed by hand, and "+-5" has to be
  // refused here or it would read as -5.
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  T value{};
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters fail as well as overflow, so "12a" and "1,234" are refused.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  text = TrimSpaces(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The sign is already off; without this test from_chars would accept the second minus of "--1".
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  if (EqualsIgnoreCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsIgnoreCase(text, "infinity") || EqualsIgnoreCase(text, "inf"))
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  T value{};
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Tested before the range error, so trailing characters are refused whatever the size of the
  // number.
  if (res.ptr != text.data() + text.size()) return std::nullopt;
  if (res.ec == std::errc::result_out_of_range) {
    // Too small to hold reads as zero; too large fails.
    double wide = 0;
    const auto again =
        std::from_chars(text.data(), text.data() + text.size(), wide, std::chars_format::general);
    if (again.ec == std::errc() && std::fabs(wide) < 1.0) {
      value = static_cast<T>(wide);
    } else {
      return std::nullopt;
    }
  } else if (res.ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

struct ParsedFormat {
  char kind = 'G';
  int digits = 2;
};

// An empty format, an unknown letter or unreadable digits all fall back to the general form. "p1"
// gives P with one digit, a bare "N" keeps two, and the digits after G are read but have no effect
// on the general text.
ParsedFormat ReadFormat(std::string_view format) {
  ParsedFormat f;
  if (format.empty()) return f;
  const char k = static_cast<char>(format[0] >= 'a' && format[0] <= 'z' ? format[0] - 'a' + 'A' : format[0]);
  if (k != 'N' && k != 'P' && k != 'F' && k != 'G') return f;
  f.kind = k;
  if (format.size() > 1) {
    int digits = 0;
    const auto res = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    if (res.ec != std::errc() || res.ptr != format.data() + format.size()) return ParsedFormat{};
    f.digits = std::clamp(digits, 0, 99);
  }
  return f;
}

template <class T>
std::string PercentText(T value, int digits) {
  if (auto special = NonFinite(value)) return *special + " %";
  Decimal d = ToDecimal(value);
  // Moving the point avoids the rounding error of a binary multiplication: 0.125 has point 0,
  // which becomes 2 and reads 12.5. Zero keeps its point of 1.
  if (!IsZero(d)) d.point += 2;  // times 100, exactly
  // NumberCulture::FromInvariant looks for exactly this ending, blank included, so the two must
  // change together.
  return FixedText(d, digits, true) + " %";
}

template <class T>
std::string Formatted(T value, std::string_view format, std::string (*general)(T)) {
  const ParsedFormat f = ReadFormat(format);
  // The general function deals with NaN and infinities itself, so it comes before the NonFinite
  // test.
  if (f.kind == 'G') return general(value);
  if (auto special = NonFinite(value)) return f.kind == 'P' ? *special + " %" : *special;
  if (f.kind == 'P') return PercentText(value, f.digits);
  return FixedText(ToDecimal(value), f.digits, f.kind == 'N');
}

// The general form of a float whose 7-digit rounding stands between 1e-4
// and 1e7 (written without an exponent), worked out exactly in integers:
// the float's value times a power of ten, rounded half to even as the
// decimal conversion of the library does. 0 for every other value, which
// goes the long way.
std::size_t FixedFloatChars(float value, char* out) {
  if (!std::isfinite(value)) return 0;
  const float magnitude = std::fabs(value);
  // Negative zero also lands here and loses its sign, matching GeneralText.
  if (magnitude == 0.0f) {
    out[0] = '0';
    return 1;
  }
  // Wider than the fixed range because rounding can lift a value into it: 0.0001f is stored
  // slightly below 1e-4 and still has to print as 0.0001. The exponent test after rounding makes
  // the exact cut.
  if (magnitude < 5e-5f || magnitude >= 2e7f) return 0;
  const auto bits = std::bit_cast<std::uint32_t>(magnitude);
  const int biased = static_cast<int>(bits >> 23);  // never 0: the range has no subnormals
  const std::uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
  const int shift = 150 - biased;  // magnitude = mantissa / 2^shift
  if (shift < 0 || shift > 60) return 0;
  constexpr std::uint64_t kPowers[] = {1,       10,       100,       1000,       10000,       100000,
                                       1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000};
  // The power of ten below the value, from its power of two: at most one
  // off, which the loop puts right.
  int exponent = ((biased - 127) * 1233) >> 12;
  std::uint64_t digits = 0;
  for (int attempt = 0;; ++attempt) {
    const int scale = 6 - exponent;  // digits = magnitude * 10^scale, 7 of them before the point
    // Keeps the index inside kPowers and ends the loop if the estimate does not settle.
    if (attempt == 3 || scale < 0 || scale > 11) return 0;
    const std::uint64_t scaled = mantissa * kPowers[scale];  // below 2^24 * 10^11 < 2^61
    const std::uint64_t whole = scaled >> shift;
    if (whole < kPowers[6]) {
      --exponent;
      continue;
    }
    if (whole >= kPowers[7]) {
      ++exponent;
      continue;
    }
    digits = whole;
    // With shift 0 the value is whole and has nothing to round, and shift - 1 would be an invalid
    // shift count.
    if (shift > 0) {
      const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
      const std::uint64_t half = std::uint64_t{1} << (shift - 1);
      if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    }
    break;
  }
  // Rounding up reached eight digits: 0.01f scales to about 9999999.78, rounds to 10000000 and is
  // put back to 1000000 with exponent -2.
  if (digits == kPowers[7]) {
    digits = kPowers[6];
    ++exponent;
  }
  if (exponent < -4 || exponent > 6) return 0;
  char text[7];
  // Filled from the last digit backwards; the trailing zeros are then dropped by shortening
  // `length`.
  for (int i = 6; i >= 0; --i, digits /= 10) text[i] = static_cast<char>('0' + digits % 10);
  int length = 7;
  while (length > 1 && text[length - 1] == '0') --length;
  std::size_t n = 0;
  if (std::signbit(value)) out[n++] = '-';
  const int point = exponent + 1;  // digits before the decimal point
  if (point <= 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = point; i < 0; ++i) out[n++] = '0';
    for (int i = 0; i < length; ++i) out[n++] = text[i];
    return n;
  }
  // Whole numbers get their dropped zeros back: 1200 has length 2 and point 4.
  for (int i = 0; i < std::max(point, length); ++i) {
    if (i == point) out[n++] = '.';
    out[n++] = i < length ? text[i] : '0';
  }
  return n;
}

}  // namespace

std::string NumberText::FromInt(std::int64_t value) { return std::to_string(value); }

std::string NumberText::FromFloat(float value) {
  char text[kFloatChars];
  return std::string(text, FloatChars(value, text));
}

// Returns the length and writes no terminator. `out` needs room for the longest text, 13
// characters, as in -1.234568E+07. A result of 0 from the quick route can only mean "not handled",
// since a handled value has at least one character.
std::size_t NumberText::FloatChars(float value, char* out) {
  if (const std::size_t n = FixedFloatChars(value, out)) return n;
  const std::optional<std::string> special = NonFinite(value);
  // Precision 6 means seven significant digits, the same number the quick route produces.
  const std::string text = special ? *special : GeneralText(ToDecimal(value, 6), 7);
  std::copy(text.begin(), text.end(), out);
  return text.size();
}

std::string NumberText::FromDouble(double value) {
  if (auto special = NonFinite(value)) return *special;
  return GeneralText(ToDecimal(value), 15);
}

std::optional<int> NumberText::ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
  return ParseInteger<std::int64_t>(text);
}
std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

// Only the two words count, in either case; "1" and "0" give an empty optional.
std::optional<bool> NumberText::ParseBool(std::string_view text) {
  text = TrimSpaces(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::string NumberText::FormatNumber(double value, int digits) {
  if (auto special = NonFinite(value)) return *special;
  return FixedText(ToDecimal(value), digits, true);
}
// The float is not widened first: its own shortest digits are used, so 0.1f to nine places is
// 0.100000000, where the widened double would give 0.100000001.
std::string NumberText::FormatNumber(float value, int digits) {
  if (auto special = NonFinite(value)) return *special;
  return FixedText(ToDecimal(value), digits, true);
}
std::string NumberText::FormatPercent(double value, int digits) { return PercentText(value, digits); }
std::string NumberText::FormatPercent(float value, int digits) { return PercentText(value, digits); }
std::string NumberText::FormatFixed(double value, int digits) {
  if (auto special = NonFinite(value)) return *special;
  return FixedText(ToDecimal(value), digits, false);
}
std::string NumberText::FormatFixed(float value, int digits) {
  if (auto special = NonFinite(value)) return *special;
  return FixedText(ToDecimal(value), digits, false);
}

std::string NumberText::Format(double value, std::string_view format) {
  return Formatted<double>(value, format, &NumberText::FromDouble);
}
std::string NumberText::Format(float value, std::string_view format) {
  return Formatted<float>(value, format, &NumberText::FromFloat);
}

// A length over 1000 counts as 1000, and a number that is already long enough is not cut: 1234
// with length 3 stays 1234.
std::string NumberText::PadWithZeros(std::int64_t value, int length) {
  std::string s = std::to_string(value);
  if (length > 0 && s.size() < static_cast<std::size_t>(std::min(length, 1000)))
    s.insert(0, static_cast<std::size_t>(std::min(length, 1000)) - s.size(), '0');
  return s;
}

}  // namespace text
