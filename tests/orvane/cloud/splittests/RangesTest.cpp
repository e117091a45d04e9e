/*
 * Checks which values the integer, float and string ranges contain. Small builders fill in one
 * kind of range, and tables of named cases run through Contains, including edges, overflow and
 * letter case. Further cases check that unusable settings contain nothing and warn once per range,
 * and that a changed pattern takes effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "log/CaptureSink.hpp"
#include "orvane/cloud/splittests/OrvRangeInt.hpp"
#include "orvane/cloud/splittests/RangeFloat.hpp"
#include "orvane/cloud/splittests/RangeString.hpp"

namespace orvane::cloud {
namespace {

// A limit counts only when its flag is set; min or max is ignored otherwise, so the zeros passed
// with a false flag mean nothing.
OrvRangeInt Bounds(bool hasMin, int min, bool minIn, bool hasMax, int max, bool maxIn) {
  OrvRangeInt r;
  r.hasMinimum = hasMin, r.min = min, r.isMinInclusive = minIn;
  r.hasMaximum = hasMax, r.max = max, r.isMaxInclusive = maxIn;
  return r;
}
OrvRangeInt Exact(std::vector<int> numbers) {
  OrvRangeInt r;
  r.type = RangeType::Exact, r.exactNumbers = std::move(numbers);
  return r;
}
// A value is contained when its remainder on division by base is among the listed parts.
OrvRangeInt Modulo(int base, std::vector<int> parts) {
  OrvRangeInt r;
  r.type = RangeType::Modulo, r.moduloBase = base, r.moduloExcessParts = std::move(parts);
  return r;
}

TEST(OrvRangeIntTest, ContainsByKind) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    OrvRangeInt range;
    int value;
    bool contained;
  };
  // Remainders take the sign of the value, as with the C++ operator: -3 by 2 leaves -1, so the
  // part 1 does not match, and -7 by 5 leaves -2. The smallest int divided by -1 overflows in C++
  // and needs its own path to give remainder 0, and base 0 must be caught before dividing.
  const std::vector<Case> cases = {
      {"[0,50) low edge", Bounds(true, 0, true, true, 50, false), 0, true},
      {"[0,50) inside", Bounds(true, 0, true, true, 50, false), 49, true},
      {"[0,50) high edge", Bounds(true, 0, true, true, 50, false), 50, false},
      {"[0,50) below", Bounds(true, 0, true, true, 50, false), -1, false},
      {"(10,..) edge", Bounds(true, 10, false, false, 0, false), 10, false},
      {"(10,..) above", Bounds(true, 10, false, false, 0, false), 11, true},
      {"(10,..) int max", Bounds(true, 10, false, false, 0, false), kMax, true},
      {"open range", Bounds(false, 0, false, false, 0, false), kMin, true},
      {"exact member", Exact({3, 7}), 7, true},
      {"exact other", Exact({3, 7}), 5, false},
      {"exact empty", Exact({}), 0, false},
      {"even 0", Modulo(2, {0}), 0, true},
      {"even -4", Modulo(2, {0}), -4, true},
      {"odd 3", Modulo(2, {1}), 3, true},
      {"odd -3 has remainder -1", Modulo(2, {1}), -3, false},
      {"-7 mod 5 is -2", Modulo(5, {-2}), -7, true},
      {"int min mod -1", Modulo(-1, {0}), kMin, true},
      {"base 0", Modulo(0, {0}), 0, false},
      {"modulo without parts", Modulo(3, {}), 3, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.range.Contains(c.value), c.contained) << c.name;

  OrvRangeInt unknown;
  // A number outside the known kinds is accepted and kept, so the text comes back unchanged
  // although the range matches nothing.
  ASSERT_TRUE(unknown.SetTypeString("7"));
  EXPECT_FALSE(unknown.Contains(0)) << "a kind outside the three contains nothing";
  EXPECT_EQ(unknown.TypeString(), "7");
}

TEST(OrvRangeIntTest, BaseZeroWarnsOnce) {
  logging::Capture log;
  const OrvRangeInt range = Modulo(0, {0});
  EXPECT_FALSE(range.Contains(1));
  // The same range object is asked twice, and the count below shows that the warning is not
  // repeated.
  EXPECT_FALSE(range.Contains(2));
  EXPECT_EQ(log.Count(logging::Level::Warn, "contains nothing"), 1u);
}

TEST(OrvRangeIntTest, FloatFormRoundsHalvesToEvenAndSaturates) {
  const OrvRangeInt upTo49 = Bounds(false, 0, false, true, 49, true);
  const OrvRangeInt only50 = Exact({50});
  const OrvRangeInt only48 = Exact({48});
  // 49.5 is rounded to 50 before the test, so it fails an inclusive maximum of 49. 48.5 goes down
  // to 48, as halves go to the even neighbour.
  EXPECT_TRUE(only50.Contains(49.5f));
  EXPECT_FALSE(upTo49.Contains(49.5f));
  EXPECT_TRUE(only48.Contains(48.5f));
  // Floats beyond the int range are held at its nearest limit, since converting them directly is
  // undefined in C++. NaN tests as 0.
  EXPECT_TRUE(Exact({std::numeric_limits<int>::max()}).Contains(3.0e12f));
  EXPECT_TRUE(Exact({std::numeric_limits<int>::min()}).Contains(-3.0e12f));
  EXPECT_TRUE(Exact({0}).Contains(std::nanf("")));
}

TEST(OrvRangeIntTest, TypeStringTakesNamesAndNumbersOnly) {
  OrvRangeInt r;
  EXPECT_TRUE(r.SetTypeString("Modulo"));
  EXPECT_EQ(r.TypeString(), "Modulo");
  // The number 1 is the Exact kind, which then serves as the value that refused texts must leave
  // untouched.
  EXPECT_TRUE(r.SetTypeString("1"));
  EXPECT_EQ(r.type, RangeType::Exact);
  for (const char* refused : {"modulo", "", "1x", " 2"}) {
    EXPECT_FALSE(r.SetTypeString(refused)) << refused;
    EXPECT_EQ(r.type, RangeType::Exact) << "the kind is kept after " << refused;
  }
}

TEST(RangeFloatTest, BoundsAndExact) {
  RangeFloat r;
  r.hasMinimum = true, r.min = 0.5f, r.isMinInclusive = true;
  r.hasMaximum = true, r.max = 1.5f;
  EXPECT_TRUE(r.Contains(0.5f));
  EXPECT_FALSE(r.Contains(1.5f));
  EXPECT_FALSE(r.Contains(0.49f));
  // 1.0 below lies between the bounds of 0.5 and 1.5 but is not listed, so it is refused. 2.25 has
  // an exact binary form, which makes comparing for equality reliable.
  r.isExact = true, r.exactNumbers = {2.25f};
  EXPECT_TRUE(r.Contains(2.25f));
  EXPECT_FALSE(r.Contains(1.0f)) << "an exact range ignores its bounds";
}

// The flags are single bits of regexConfig; the cases below set one at a time.
RangeString Pattern(std::string pattern, std::uint32_t flags = 0) {
  RangeString r;
  r.isRegex = true, r.regexPattern = std::move(pattern), r.regexConfig = flags;
  return r;
}
RangeString Strings(std::vector<std::string> list, bool caseSensitive) {
  RangeString r;
  r.exactStrings = std::move(list), r.isCaseSensitiveIfExact = caseSensitive;
  return r;
}

TEST(RangeStringTest, ContainsByPatternAndExactList) {
  struct Case {
    const char* name;
    RangeString range;
    std::string value;
    bool contained;
  };
  // A pattern may match anywhere in the value unless it is anchored, whereas listed strings must
  // match as a whole: "PL" does not accept "pln". The accented cases need matching by character
  // and not by byte, since "é" takes two bytes in UTF-8, and case folding that goes beyond ASCII.
  const std::vector<Case> cases = {
      {"anchored at start", Pattern("^pl"), "plx", true},
      {"anchored, elsewhere", Pattern("^pl"), "xpl", false},
      {"unanchored anywhere", Pattern("pl"), "xplx", true},
      {"case counts", Pattern("PL"), "pl", false},
      {"ignore case bit", Pattern("PL", 1), "pl", true},
      {"multi-line bit", Pattern("^b$", 2), "a\nb", true},
      {"without multi-line", Pattern("^b$"), "a\nb", false},
      {"single line bit", Pattern("a.b", 16), "a\nb", true},
      {"without single line", Pattern("a.b"), "a\nb", false},
      {"pattern white space bit", Pattern("a b # note", 32), "ab", true},
      {"word is Unicode", Pattern("^\\w$"), "é", true},
      {"ECMAScript word is ASCII", Pattern("^\\w$", 256), "é", false},
      {"exact ignoring case", Strings({"PL", "DE"}, false), "pl", true},
      {"exact ignoring case beyond ASCII", Strings({"ÉCOLE"}, false), "école", true},
      {"exact case-sensitive", Strings({"PL"}, true), "pl", false},
      {"exact same case", Strings({"PL"}, true), "PL", true},
      {"exact not listed", Strings({"PL"}, false), "pln", false},
      {"exact empty list", Strings({}, false), "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.range.Contains(c.value), c.contained) << c.name;
}

TEST(RangeStringTest, BadPatternContainsNothingAndWarnsOnce) {
  for (const char* pattern : {"(", ""}) {
    // A new capture for each pattern keeps the warning of one from counting towards the next.
    logging::Capture log;
    const RangeString range = Pattern(pattern);
    // The value equals the first pattern, which shows that a pattern that cannot be compiled is
    // not compared as plain text instead.
    EXPECT_FALSE(range.Contains("("));
    EXPECT_FALSE(range.Contains(""));
    EXPECT_EQ(log.Count(logging::Level::Warn, "contains nothing"), 1u) << pattern;
  }
}

TEST(RangeStringTest, ChangedPatternIsCompiledAgain) {
  RangeString range = Pattern("^a");
  EXPECT_TRUE(range.Contains("ab"));
  // The pattern has been used once by now, so a compiled form kept from the first call must not be
  // used again. With "^a" still in force, "ab" would be accepted and "ba" refused.
  range.regexPattern = "^b";
  EXPECT_FALSE(range.Contains("ab"));
  EXPECT_TRUE(range.Contains("ba"));
}

}  // namespace
}  // namespace orvane::cloud
