/*
 * Checks SafeInt and SafeFloat, which hold a number in masked form, and FloatTruncation, which
 * cuts decimals toward zero and sets what SafeFloat keeps. A shared helper feeds them bit patterns
 * near the critical values and a sample of the rest. Floats are mostly compared by their bits, so
 * that a lost sign of zero is noticed; NaN results only have to be NaN.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "orvane/common/values/FloatTruncation.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeInt.hpp"

namespace orvane::common {
namespace {

// Every bit pattern near the edges, then a dense stride through the rest.
template <class Fn>
void ForEdgeAndSampledPatterns(Fn&& fn) {
  // These include zero, the ends of the signed range, both infinities, a NaN, the border between
  // subnormal and normal floats, and plus and minus one.
  const std::uint32_t edges[] = {0u,          1u,          2u,          0x7FFFFFFEu, 0x7FFFFFFFu, 0x80000000u,
                                 0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu, 0x7F800000u, 0xFF800000u, 0x7FC00000u,
                                 0x00800000u, 0x007FFFFFu, 0x3F800000u, 0xBF800000u};
  for (std::uint32_t e : edges) {
    for (std::uint32_t d = 0; d < 64; ++d) {
      // Unsigned arithmetic wraps, so the neighbours of 0 include 0xFFFFFFFF and those below it.
      fn(e + d);
      fn(e - d);
    }
  }
  // The counter needs 64 bits: a 32-bit one could never pass the limit, and the loop would not
  // end. The stride gives about a million patterns.
  for (std::uint64_t p = 0; p <= 0xFFFFFFFFull; p += 4099) fn(static_cast<std::uint32_t>(p));
}

TEST(SafeInt, EveryBitPatternRoundTrips) {
  ForEdgeAndSampledPatterns([](std::uint32_t bits) {
    const auto v = static_cast<std::int32_t>(bits);
    SafeInt s(v);
    ASSERT_EQ(s.Value(), v);
    s.SetValue(v);
    ASSERT_EQ(s.Value(), v);
  });
}

TEST(SafeInt, NeverHoldsThePlainNumberAndPrintsIt) {
  static_assert(sizeof(SafeInt) == 4);
  SafeInt s(5);
  // The size check above ensures that these four bytes are the whole object.
  std::int32_t raw = 0;
  std::memcpy(&raw, &s, sizeof raw);
  EXPECT_NE(raw, 5);
  EXPECT_EQ(s.ToString(), "[SafeInt: Value=5]");
}

TEST(SafeFloat, EveryBitPatternReadsBackAsItsStoredCut) {
  ForEdgeAndSampledPatterns([](std::uint32_t bits) {
    const float v = std::bit_cast<float>(bits);
    SafeFloat s;
    s.SetValue(v);
    // The constructor and SetValue() have to cut alike, down to the last bit.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(SafeFloat(v).Value()), std::bit_cast<std::uint32_t>(s.Value()));
    const float expected = FloatTruncation::TruncateStoredDecimals(v, 4);
    if (std::isnan(v)) {
      ASSERT_TRUE(std::isnan(s.Value()));
    } else {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(s.Value()), std::bit_cast<std::uint32_t>(expected)) << v;
    }
  });
}

TEST(SafeFloat, SmallDecimalsSurviveTheMask) {
  // An additive offset in the thousands would lose these in single precision,
  // and a plain cut would move 0.9999 down to 0.9998 (and again on every
  // store of what was read).
  for (float v : {0.0005f, 0.05f, 0.9999f, 1.2345f, 1.3999f, 1.4f, -7.5f, 123456.5f}) {
    SafeFloat s;
    s.SetValue(v);
    EXPECT_EQ(s.Value(), v) << v;
    // Storing what was read must change nothing, or a value would shrink with each save.
    EXPECT_EQ(SafeFloat(s.Value()).Value(), s.Value()) << v;
    std::uint32_t raw = 0;
    std::memcpy(&raw, &s, sizeof raw);
    EXPECT_NE(raw, std::bit_cast<std::uint32_t>(v));
  }
  SafeFloat longFraction;
  longFraction.SetValue(2.718281f);
  // The fifth decimal is dropped, not rounded, which would have given 2.7183.
  EXPECT_FLOAT_EQ(longFraction.Value(), 2.7182f);
  EXPECT_EQ(SafeFloat(1.5f).ToString(), "1.5");
}

TEST(FloatTruncation, CutsTowardZero) {
  EXPECT_FLOAT_EQ(FloatTruncation::TruncateDecimals(2.71828f, 2), 2.71f);
  EXPECT_FLOAT_EQ(FloatTruncation::TruncateDecimals(-2.71828f, 2), -2.71f);
  // Rounding down would give -3; cutting toward zero gives -2.
  EXPECT_EQ(FloatTruncation::TruncateDecimals(-2.9f, 0), -2.0f);
  EXPECT_EQ(FloatTruncation::TruncateDecimals(std::numeric_limits<float>::infinity(), 4),
            std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace orvane::common

namespace orvane::common {
namespace {

// The fast paths of the cut agree with the plain double-precision rule on
// every sampled pattern and digit count, down to the sign of zero.
TEST(FloatTruncation, MatchesThePlainRuleBitForBit) {
  // The reference rule scales, cuts and scales back in double: 2.71828 with two digits becomes
  // 271.828, then 271, then 2.71.
  auto plain = [](float x, int digits) {
    const double p = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(static_cast<double>(x) * p) / p);
  };
  ForEdgeAndSampledPatterns([&](std::uint32_t bits) {
    const float x = std::bit_cast<float>(bits);
    // A digit count of -1 cuts to whole tens, so 27 becomes 20.
    for (int digits : {0, 2, 4, 8, 9, -1}) {
      const float expected = plain(x, digits);
      const float got = FloatTruncation::TruncateDecimals(x, digits);
      if (std::isnan(expected)) {
        ASSERT_TRUE(std::isnan(got));
      } else {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
            << x << " " << digits;
      }
    }
  });
}

}  // namespace
}  // namespace orvane::common
