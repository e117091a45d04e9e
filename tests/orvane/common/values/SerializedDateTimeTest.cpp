/*
 * Checks the conversions between date values and milliseconds since 1970, then the serialized date
 * type. That type holds a count and a zone in hours: the local-time calls shift the count by the
 * zone, while the text shows the unshifted count and just names the zone. The last two tests put
 * the type into an asset field, as a single value and in a list, and pass it through JSON, once
 * with good data and once with a value of the wrong kind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::common {
namespace {

using H = DateTimeHelper;

TEST(DateTimeHelper, ConvertsAndClampsCounts) {
  EXPECT_EQ(H::ToText(H::getDateTimeFromMillisecondsSince1970(0)), "1970-01-01 00:00:00");
  EXPECT_EQ(H::ToText(H::getDateTimeFromMillisecondsSince1970(H::kMaxMilliseconds)), "5000-11-19 16:40:49");
  // A count above the maximum is clamped to the last supported date instead of overflowing.
  EXPECT_EQ(H::getDateTimeFromMillisecondsSince1970(INT64_MAX),
            H::getDateTimeFromMillisecondsSince1970(H::kMaxMilliseconds));
  // 1970 has 365 days of 86,400,000 ms each, which makes 31,536,000,000.
  EXPECT_EQ(H::getMillisecondsSince1970FromDateTime(H::MakeDateTime(1971, 1, 1)), 31536000000LL);
}

TEST(DateTimeHelper, DatesBefore1971CountAsZeroWithTimeZone) {
  struct Case {
    DateTime date;
    float offset;
    std::int64_t expected;
  };
  // A date in 1970 gives 0 whatever the offset is, even at 23:59:59 on its last day. From 1971 on
  // the offset is added: 2 hours put 7,200,000 ms on top.
  const Case cases[] = {
      {H::MakeDateTime(1970, 1, 1), 0.0f, 0},
      {H::MakeDateTime(1970, 12, 31, 23, 59, 59), 5.0f, 0},
      {H::MakeDateTime(1970, 6, 1), -12.0f, 0},
      {H::MakeDateTime(1971, 1, 1), 0.0f, 31536000000LL},
      {H::MakeDateTime(1971, 1, 1), 2.0f, 31536000000LL + 7200000LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(H::getMillisecondsSince1970FromDateTimeWithTimeZone(c.date, c.offset), c.expected);
  }
}

TEST(SerializedDateTime, LocalTimeFollowsTheTimeZone) {
  SerializedDateTime t(0, 2.0f);
  EXPECT_EQ(H::ToText(t.DateTimeObjectLocalTime()), "1970-01-01 02:00:00");
  EXPECT_EQ(t.LocalMillisecondsSince1970(), 7200000);
  t.SetDateTimeObjectLocalTime(H::MakeDateTime(1970, 1, 1, 2));
  EXPECT_EQ(t.MillisecondsSince1970(), 0);
  // Fractional zones count in full: 5.5 * 3,600,000 = 19,800,000 ms.
  EXPECT_EQ(SerializedDateTime(0, 5.5f).LocalMillisecondsSince1970(), 19800000);
  // The date given to the constructor is taken as it stands; the zone of 1 hour is stored but does
  // not move the count.
  EXPECT_EQ(SerializedDateTime(H::MakeDateTime(1971, 1, 1), 1.0f).MillisecondsSince1970(), 31536000000LL);
}

TEST(SerializedDateTime, TextEndsInGmtAndSignedZone) {
  EXPECT_EQ(SerializedDateTime(0, 0.0f).ToString(), "01/01/1970 00:00:00 GMT");
  EXPECT_EQ(SerializedDateTime(0, 2.0f).ToString(), "01/01/1970 00:00:00 GMT+2");
  EXPECT_EQ(SerializedDateTime(0, -3.0f).ToString(), "01/01/1970 00:00:00 GMT-3");
  EXPECT_EQ(SerializedDateTime(0, 5.5f).ToString(), "01/01/1970 00:00:00 GMT+5.5");
}

TEST(SerializedDateTime, DefaultIsNowOnTheLocalClock) {
  const SerializedDateTime now;
  // The bound just has to tell the present from a count of 0, so the test needs a machine clock
  // set later than 2020.
  EXPECT_GT(now.MillisecondsSince1970(),
            H::getMillisecondsSince1970FromDateTime(H::MakeDateTime(2020, 1, 1)));
  EXPECT_EQ(now.TimeZone(), 0.0f);
}

struct DatedAsset : engine::Asset {
  SerializedDateTime created{0, 0.0f};
  std::vector<SerializedDateTime> history;
  ENGINE_FIELDS(DatedAsset, created, history)
};
ENGINE_TYPE(DatedAsset);

// A date must survive being stored in a data asset: count and zone exactly,
// also past 2^53 ms and with a negative fractional zone.
TEST(SerializedDateTime, IsAFieldKindThatRoundTripsThroughData) {
  // The last case is one day before 1970: a negative count has to survive storage too.
  const SerializedDateTime cases[] = {
      {0, 0.0f}, {1700000000123, 2.0f}, {SerializedDateTime::MaxMilliseconds, -3.5f}, {-86400000, 5.5f}};
  for (const SerializedDateTime& date : cases) {
    DatedAsset written;
    written.created = date;
    written.history = {date, {42, 1.0f}};
    const nlohmann::json stored = engine::WriteValue(written);
    EXPECT_EQ(stored["created"]["millisecondsSince1970"], date.millisecondsSince1970);
    DatedAsset read;
    EXPECT_TRUE(engine::ReadValue(stored, read).problems.empty());
    EXPECT_EQ(read.created, date) << stored.dump();
    EXPECT_EQ(read.history, written.history);
  }
}

TEST(SerializedDateTime, AWrongKindKeepsTheDateAndIsReported) {
  DatedAsset read;
  // Filled with values that differ from the field's initial ones, so that a kept date can be told
  // from a reset one.
  read.created = {7, 1.0f};
  const auto report =
      engine::ReadValue(nlohmann::json::parse(R"({"created": {"millisecondsSince1970": "soon"}})"), read);
  EXPECT_FALSE(report.problems.empty());
  EXPECT_EQ(read.created, SerializedDateTime(7, 1.0f));
}

}  // namespace
}  // namespace orvane::common
