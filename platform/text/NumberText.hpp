#pragma once
// Numbers as text, the same on every device whatever its locale: "." is the
// decimal point, "," the group separator, booleans are "True" and "False".
// Everything the game writes here reads back to the same value.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

struct NumberText {
  static std::string FromInt(std::int64_t value);
  // General form with at most 7 significant digits, no trailing zeros, a
  // whole number without a point; exponent form ("1.234568E+07", "1E-05")
  // only below 1e-4 or from 1e7 up. "NaN", "Infinity", "-Infinity".
  static std::string FromFloat(float value);
  // The same text written to `out` (at least kFloatChars long), allocating
  // nothing; returns its length.
  static constexpr std::size_t kFloatChars = 24;
  static std::size_t FloatChars(float value, char* out);
  // The shortest text that reads back to the same double, in the same
  // general form (exponent form from 1e15 up).
  static std::string FromDouble(double value);
  static std::string FromBool(bool value) { return value ? "True" : "False"; }

  // Parsing allows white space around the text and a leading sign. Integers
  // are decimal digits only and must fit their type; floats accept the forms
  // above and "NaN"/"Infinity" in any case, and fail when out of range.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  // "true"/"false" in any letter case.
  static std::optional<bool> ParseBool(std::string_view text);

  // "N<digits>": grouped thousands and exactly `digits` decimals,
  // "1,234.50". "P<digits>": the value times 100 the same way, then " %",
  // "12.50 %". "F<digits>": like N without groups. Rounding is half away
  // from zero on the value's shortest decimal form, so 2.675f gives "2.68"
  // and 0.125 gives "0.13". Digit counts are clamped to 0..99.
  static std::string FormatNumber(double value, int digits);
  static std::string FormatNumber(float value, int digits);
  static std::string FormatPercent(double value, int digits);
  static std::string FormatPercent(float value, int digits);
  static std::string FormatFixed(double value, int digits);
  static std::string FormatFixed(float value, int digits);
  template <std::integral T>
  static std::string FormatNumber(T value, int digits) {
    return FormatNumber(static_cast<double>(value), digits);
  }
  template <std::integral T>
  static std::string FormatPercent(T value, int digits) {
    return FormatPercent(static_cast<double>(value), digits);
  }

  // A format text as the interface names it: "N", "N0", "P2", "F1", "G" or
  // "" (the general form). N, P and F alone mean two decimals. An unknown
  // format gives the general form.
  static std::string Format(double value, std::string_view format);
  static std::string Format(float value, std::string_view format);

  // `value` in decimal with "0" in front until it is `length` long; for a
  // negative value the zeros go before the sign ("0-5").
  static std::string PadWithZeros(std::int64_t value, int length);
};

}  // namespace text
