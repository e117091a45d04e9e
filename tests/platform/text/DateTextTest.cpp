/*
 * Checks conversions between milliseconds since 1970 and calendar fields, and the texts written
 * from and parsed back into them. Conversions run in both directions over the full 64-bit range,
 * and parsing has to refuse a malformed text or an impossible date instead of adjusting it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "text/DateText.hpp"

namespace {

using text::CivilTime;
using text::DateText;

TEST(DateTextConversions, MillisecondsToCalendarAndBack) {
  struct Case {
    std::int64_t ms;
    CivilTime time;
  };
  // Times before 1970 round down to the earlier day: -1 is the last millisecond of 1969, with
  // fields that stay positive, and not a millisecond of -1 on January 1.
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0}},
      {7200000, {1970, 1, 1, 2, 0, 0, 0}},
      {31536000000, {1971, 1, 1, 0, 0, 0, 0}},
      {951782400000, {2000, 2, 29, 0, 0, 0, 0}},
      {95645464849000, {5000, 11, 19, 16, 40, 49, 0}},
      {-1, {1969, 12, 31, 23, 59, 59, 999}},
      {1700000000123, {2023, 11, 14, 22, 13, 20, 123}},
      // The ends of the 64-bit range convert without overflow.
      {INT64_MIN, {-292275055, 5, 16, 16, 47, 4, 192}},
      {INT64_MAX, {292278994, 8, 17, 7, 12, 55, 807}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateText::FromMilliseconds(c.ms), c.time) << c.ms;
    EXPECT_EQ(DateText::ToMilliseconds(c.time), c.ms) << c.ms;
  }
  // Months past December carry into the next year.
  EXPECT_EQ(DateText::ToMilliseconds({1970, 13, 1}), DateText::ToMilliseconds({1971, 1, 1}));
}

TEST(DateTextFormats, DefaultIsoAndZoneTexts) {
  EXPECT_EQ(DateText::Default(0), "01/01/1970 00:00:00");
  EXPECT_EQ(DateText::Default(95645464849000), "11/19/5000 16:40:49");
  EXPECT_EQ(DateText::Iso(1700000000123), "2023-11-14T22:13:20.123Z");
  // The offset is just written behind the time. The clock reading stays 00:00:00 for +2 and -3
  // alike.
  EXPECT_EQ(DateText::WithZone(0, 0.0f), "01/01/1970 00:00:00 GMT");
  EXPECT_EQ(DateText::WithZone(0, 2.0f), "01/01/1970 00:00:00 GMT+2");
  EXPECT_EQ(DateText::WithZone(0, -3.0f), "01/01/1970 00:00:00 GMT-3");
  EXPECT_EQ(DateText::WithZone(0, 5.5f), "01/01/1970 00:00:00 GMT+5.5");
}

TEST(DateTextParse, ReadsWhatItWritesAndRejectsBadFields) {
  const CivilTime t{2024, 2, 29, 23, 59, 58, 7};
  EXPECT_EQ(DateText::ParseIso(DateText::Iso(t)), t);
  CivilTime noMs = t;
  // The default text has no milliseconds, so the 7 is lost on the way and the value read back has
  // 0.
  noMs.millisecond = 0;
  EXPECT_EQ(DateText::ParseDefault(DateText::Default(t)), noMs);
  EXPECT_EQ(DateText::ParseIso("2024-02-29"), (CivilTime{2024, 2, 29}));
  EXPECT_EQ(DateText::ParseIso("2024-02-29 10:00:00"), (CivilTime{2024, 2, 29, 10}));
  // In order: February 29 outside a leap year, month 13, hour 24, a one-digit month, missing
  // seconds, a one-digit fraction and two texts that hold no date.
  const char* bad[] = {"2023-02-29",
                       "2024-13-01",
                       "2024-01-01T24:00:00",
                       "2024-1-01",
                       "2024-01-01T10:00",
                       "2024-01-01T10:00:00.5Z",
                       "garbage",
                       ""};
  for (const char* b : bad) EXPECT_FALSE(DateText::ParseIso(b).has_value()) << b;
  EXPECT_FALSE(DateText::ParseDefault("02/30/2024 00:00:00").has_value());
  // Text left over after the date is refused, so what WithZone writes doesn't read back here.
  EXPECT_FALSE(DateText::ParseDefault("01/01/1970 00:00:00 GMT").has_value());
}

}  // namespace
