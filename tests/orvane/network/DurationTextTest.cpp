/*
 * Checks the text a number of seconds becomes, from zero to several days.
 */
#include <gtest/gtest.h>

#include "orvane/network/DurationText.hpp"

namespace orvane::network {
namespace {

TEST(DurationTextTest, SplitsIntoDaysHoursMinutesAndSecondsCutToTenths) {
  // 59.99 must stay 59.9s: rounding would show 60.0s with the minute not raised.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0.0, "0d 0h 0m 0.0s"},
      {59.99, "0d 0h 0m 59.9s"},
      {86400 + 3600 + 60 + 1.25, "1d 1h 1m 1.2s"},
      {3 * 86400 + 23 * 3600 + 59 * 60 + 59.95, "3d 23h 59m 59.9s"},
  };
  for (const auto& c : cases) EXPECT_EQ(DurationText::Format(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace orvane::network
