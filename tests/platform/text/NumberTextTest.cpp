/*
 * Pins the text that numbers are written as and read from: a general form with at most seven
 * significant digits for floats, a longer one for doubles, parsers that give an empty optional on
 * bad input, and the N, P, F and G formats. Most checks are tables of value and expected text. The
 * allocation-free float writer is also compared with SevenDigitGeneralForm, a slower reference, on
 * edge values and on a sweep of bit patterns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "text/NumberText.hpp"

namespace {

using text::NumberText;

TEST(NumberTextWrite, FloatsInGeneralFormWithSevenDigits) {
  struct Case {
    float value;
    const char* text;
  };
  // Plain digits serve decimal exponents from -4 to 6, so 1234567 stays plain while 1e7 turns into
  // "1E+07". Digits past the seventh are rounded off: 16777215 becomes "1.677722E+07". Negative
  // zero loses its sign.
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {3.0f, "3"},
      {1.5f, "1.5"},
      {-2.25f, "-2.25"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {123456.7f, "123456.7"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.5e-10f, "1.5E-10"},
      {3.4028235e38f, "3.402823E+38"},
      {16777215.0f, "1.677722E+07"},
      {100.0f, "100"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::FromFloat(c.value), c.text) << c.text;
  EXPECT_EQ(NumberText::FromFloat(std::nanf("")), "NaN");
}

// The general form worked out the plain way from the C library's correctly
// rounded scientific text, to hold the writer's own arithmetic against.
std::string SevenDigitGeneralForm(float value) {
  char sci[32];
  // One digit before the point and six after make seven, already rounded. The sign is taken off
  // here and put back from signbit, so the first digit is at sci[0].
  std::snprintf(sci, sizeof sci, "%.6e", static_cast<double>(std::fabs(value)));
  // The append skips the point at sci[1]. For 1234.5 the text "1.234500e+03" gives digits
  // "1234500" and exponent 3, and trimming leaves "12345".
  std::string digits{sci[0]};
  digits.append(sci + 2, 6);
  const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Zero has been trimmed to a single "0" by now, which is how it is told apart and kept free of a
  // minus.
  std::string out = std::signbit(value) && digits != "0" ? "-" : "";
  if (digits == "0") return "0";
  // The exponent is the one after rounding. 0.000099999997f rounds up to 1.000000e-04, so it is
  // written plainly as "0.0001" and not in exponent form.
  if (exponent < -4 || exponent >= 7) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + tail;
  }
  // The point belongs after this many digits. 0.0015 has exponent -3, so point is -2, and "0." is
  // followed by two zeros and then "15".
  const int point = exponent + 1;
  if (point <= 0) return out + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  // Runs to the longer of the whole part and the digits, which fills in zeros trimmed above: 100
  // has digits "1" and point 3 and comes out as "100".
  for (int i = 0; i < std::max(point, static_cast<int>(digits.size())); ++i) {
    if (i == point) out += '.';
    out += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
  }
  return out;
}

TEST(NumberTextWrite, FloatsWrittenWithoutAllocatingGiveTheSameTextAsCorrectRounding) {
  // Halves round to the even neighbour; a carry moves the point or the
  // exponent form.
  const float edges[] = {1234567.5f, 1234568.5f,  0.99999997f, 9999999.0f, 0.000099999997f,
                         0.0001f,    12345675.0f, 5e-5f,       2e7f,       16777216.0f};
  for (float v : edges) {
    for (float signed_ : {v, -v}) {
      char buffer[NumberText::kFloatChars];
      // Both arguments are evaluated before the string is built, so the buffer is filled by then.
      // The returned count sets the length, and no terminator is relied on.
      const std::string written(buffer, NumberText::FloatChars(signed_, buffer));
      EXPECT_EQ(written, SevenDigitGeneralForm(signed_)) << signed_;
      EXPECT_EQ(written, NumberText::FromFloat(signed_));
    }
  }
  // A spread of bit patterns over every magnitude, both signs.
  for (std::uint64_t bits = 1; bits < 0x7F800000u; bits += 7919) {
    const auto v = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    for (float signed_ : {v, -v}) {
      char buffer[NumberText::kFloatChars];
      const std::size_t n = NumberText::FloatChars(signed_, buffer);
      // Stops at the first mismatch, since one fault in the arithmetic could fail thousands of
      // patterns.
      ASSERT_EQ(std::string(buffer, n), SevenDigitGeneralForm(signed_)) << std::hex << bits;
    }
  }
}

TEST(NumberTextWrite, DoublesIntegersAndBooleans) {
  EXPECT_EQ(NumberText::FromDouble(0.1), "0.1");
  // The sum is the double next to 0.3, so all 17 digits are needed to tell the two apart.
  EXPECT_EQ(NumberText::FromDouble(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(NumberText::FromDouble(1e15), "1E+15");
  EXPECT_EQ(NumberText::FromDouble(123456789012345.0), "123456789012345");
  EXPECT_EQ(NumberText::FromInt(-2147483648LL), "-2147483648");
  EXPECT_EQ(NumberText::FromInt(9223372036854775807LL), "9223372036854775807");
  EXPECT_EQ(NumberText::FromBool(true), "True");
  EXPECT_EQ(NumberText::FromBool(false), "False");
}

TEST(NumberTextWrite, EveryWrittenFloatReadsBackToTheSameFloat) {
  const float values[] = {0.1f,   1.0f / 3.0f, 3.4028235e38f, 1.17549435e-38f,
                          1e-45f, 12345678.0f, -7.77777e-7f};
  for (float v : values) {
    // Seven digits identify a float up to a few units in the last place.
    const auto back = NumberText::ParseFloat(NumberText::FromFloat(v));
    ASSERT_TRUE(back.has_value()) << NumberText::FromFloat(v);
    // The tolerance is relative. For 1e-45f it underflows to zero, so that value has to read back
    // exactly.
    EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << NumberText::FromFloat(v);
    // A float widens to double without loss, so double text that reads back exactly also narrows
    // to the same float.
    const auto exact = NumberText::ParseDouble(NumberText::FromDouble(v));
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(static_cast<float>(*exact), v);
  }
}

TEST(NumberTextRead, ParseTable) {
  // Outer blanks and one leading sign are accepted. Anything left after the digits, a second sign
  // or a value out of range gives an empty optional, never the part read so far.
  EXPECT_EQ(NumberText::ParseInt(" 42 "), 42);
  EXPECT_EQ(NumberText::ParseInt("+7"), 7);
  EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_FALSE(NumberText::ParseInt("2147483648").has_value());
  EXPECT_FALSE(NumberText::ParseInt("twelve").has_value());
  EXPECT_FALSE(NumberText::ParseInt("12abc").has_value());
  EXPECT_FALSE(NumberText::ParseInt("1.5").has_value());
  EXPECT_FALSE(NumberText::ParseInt("").has_value());
  EXPECT_FALSE(NumberText::ParseInt("+-1").has_value());
  EXPECT_EQ(NumberText::ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(NumberText::ParseLong("9223372036854775808").has_value());

  EXPECT_EQ(NumberText::ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(NumberText::ParseFloat(" -2.5e3 "), -2500.0f);
  EXPECT_EQ(NumberText::ParseFloat("1.234568E+07"), 12345680.0f);
  EXPECT_EQ(NumberText::ParseFloat(".5"), 0.5f);
  EXPECT_EQ(NumberText::ParseFloat("3"), 3.0f);
  // Too small a value becomes zero, but too large a one fails: 1e39 is past the largest float,
  // about 3.4e38.
  EXPECT_EQ(NumberText::ParseFloat("1e-50"), 0.0f);
  EXPECT_FALSE(NumberText::ParseFloat("1e39").has_value());
  EXPECT_FALSE(NumberText::ParseFloat("1,5").has_value());
  EXPECT_FALSE(NumberText::ParseFloat("0x10").has_value());
  EXPECT_FALSE(NumberText::ParseFloat("abc").has_value());
  EXPECT_TRUE(std::isinf(*NumberText::ParseFloat("-infinity")));
  EXPECT_TRUE(std::isnan(*NumberText::ParseFloat("NaN")));

  EXPECT_EQ(NumberText::ParseBool("True"), true);
  // An optional equals false only when it holds false, so an empty result would fail here as well.
  EXPECT_EQ(NumberText::ParseBool("FALSE"), false);
  EXPECT_EQ(NumberText::ParseBool(" tRuE "), true);
  EXPECT_FALSE(NumberText::ParseBool("1").has_value());
  EXPECT_FALSE(NumberText::ParseBool("yes").has_value());
}

TEST(NumberTextRead, DeviceLocaleDoesNotChangeTheText) {
  // A locale with a decimal comma must not leak into stored or shown numbers.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // A later setlocale call may overwrite the text it returned, so the name is copied before the
  // locale changes.
  const std::string saved = previous ? previous : "C";
  // Where the German locale is not installed, setlocale returns null and changes nothing, and
  // C.UTF-8 is set instead.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(NumberText::FromFloat(1.5f), "1.5");
  EXPECT_EQ(NumberText::ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(NumberText::FormatNumber(1234.5, 1), "1,234.5");
  // The locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumberTextFormats, NumberPercentAndFixedTable) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". N without a count means two
  // decimals, F leaves out the group marks, and an empty or unknown format falls back to the
  // general form.
  const Case cases[] = {
      {1234.5678, "N0", "1,235"},
      {1234.5678, "N2", "1,234.57"},
      {1234.5678, "N", "1,234.57"},
      {1234567.0, "N0", "1,234,567"},
      {999.5, "N0", "1,000"},
      {-1234.5, "N1", "-1,234.5"},
      {-0.001, "N2", "0.00"},
      {0.125, "N2", "0.13"},
      {2.5, "N0", "3"},
      {-2.5, "N0", "-3"},
      {0.0, "N3", "0.000"},
      {12.0, "N2", "12.00"},
      {0.005, "N2", "0.01"},
      {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {0.125, "P0", "13 %"},
      {0.125, "P1", "12.5 %"},
      {0.5, "P2", "50.00 %"},
      {12.5, "P0", "1,250 %"},
      {-0.0123, "P1", "-1.2 %"},
      {1234.5678, "F1", "1234.6"},
      {1234.5678, "F0", "1235"},
      {0.07, "F3", "0.070"},
      {1.5, "G", "1.5"},
      {1.5, "", "1.5"},
      {1.5, "Q9", "1.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberText::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberTextFormats, FloatsRoundOnTheirOwnDigits) {
  EXPECT_EQ(NumberText::FormatNumber(2.675f, 2), "2.68");  // the double of 2.675f is 2.67499995...
  EXPECT_EQ(NumberText::FormatNumber(0.1f, 3), "0.100");
  EXPECT_EQ(NumberText::FormatPercent(0.155f, 0), "16 %");
  EXPECT_EQ(NumberText::Format(12345678.0f, "G"), "1.234568E+07");
  EXPECT_EQ(NumberText::FormatNumber(1500, 0), "1,500");
  EXPECT_EQ(NumberText::FormatNumber(std::numeric_limits<double>::infinity(), 2), "Infinity");
}

TEST(NumberTextFormats, PadWithZeros) {
  // Zeros go in front of the finished text, sign included: "-5" is two characters, so width 3 adds
  // one zero before the minus. The width is a minimum, and longer text is not cut.
  EXPECT_EQ(NumberText::PadWithZeros(7, 3), "007");
  EXPECT_EQ(NumberText::PadWithZeros(1234, 3), "1234");
  EXPECT_EQ(NumberText::PadWithZeros(-5, 3), "0-5");
  EXPECT_EQ(NumberText::PadWithZeros(5, 0), "5");
}

}  // namespace
