/*
 * Checks number and percent text under cultures that differ in decimal mark, group mark and the
 * blank before the percent sign. One table runs values through all four file-level cultures. A
 * second test holds the default culture to the same text as NumberText and tries the general form
 * with a decimal comma.
 */
#include <gtest/gtest.h>

#include <limits>

#include "text/NumberCulture.hpp"
#include "text/NumberText.hpp"

namespace {

using text::NumberCulture;

const NumberCulture kInvariant{};
const NumberCulture kEnglish{".", ",", false};
// A narrow no-break space between groups, a decimal comma, a blank before "%".
const NumberCulture kFrench{",", "\xe2\x80\xaf", true};
const NumberCulture kGerman{",", ".", true};

TEST(NumberCulture, SeparatorsAndPercentBlankTable) {
  struct Case {
    const NumberCulture* culture;
    double value;
    bool percent;
    int digits;
    const char* text;
  };
  // A percent is scaled by 100 before it is grouped, so 12.5 with no decimals becomes 1250 and
  // then "1.250 %" in German. The sign goes when rounding leaves only zeros, as -0.001 does at two
  // digits, and a carry can open a new group, as 999.5 does.
  const Case cases[] = {
      {&kInvariant, 1234567.891, false, 2, "1,234,567.89"},
      {&kInvariant, 0.123, true, 1, "12.3 %"},
      {&kEnglish, 0.123, true, 1, "12.3%"},
      {&kEnglish, -1500.0, false, 0, "-1,500"},
      {&kFrench, 1234567.891, false, 2,
       "1\xe2\x80\xaf"
       "234\xe2\x80\xaf"
       "567,89"},
      {&kFrench, 0.123, true, 1, "12,3 %"},
      {&kGerman, 12.5, true, 0, "1.250 %"},
      {&kGerman, -0.001, false, 2, "0,00"},
      {&kGerman, 999.5, false, 0, "1.000"},
  };
  for (const Case& c : cases) {
    const std::string out =
        c.percent ? c.culture->FormatPercent(c.value, c.digits) : c.culture->FormatNumber(c.value, c.digits);
    EXPECT_EQ(out, c.text) << c.value << (c.percent ? " P" : " N") << c.digits;
  }
}

TEST(NumberCulture, InvariantIsExactlyNumberTextAndOtherFormsFollowTheCulture) {
  for (const double v : {0.0, 0.125, -2.5, 1e21, 1234.5678})
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(kInvariant.FormatNumber(v, d), text::NumberText::FormatNumber(v, d));
      EXPECT_EQ(kInvariant.FormatPercent(v, d), text::NumberText::FormatPercent(v, d));
    }
  EXPECT_EQ(kGerman.FormatNumber(2.675f, 2), "2,68");  // rounds on the float's shortest digits
  EXPECT_EQ(kGerman.FormatGeneral(123.5f), "123,5");
  EXPECT_EQ(kGerman.FormatGeneral(12345678.0f), "1,234568E+07");
  EXPECT_EQ(kGerman.FormatGeneral(100.0), "100");
  EXPECT_EQ(kEnglish.FormatPercent(std::numeric_limits<double>::quiet_NaN(), 1), "NaN%");
}

}  // namespace
