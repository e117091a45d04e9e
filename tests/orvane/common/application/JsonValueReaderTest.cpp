/*
 * Reads members of one small JSON document as text, numbers and flags, and pins down when the
 * caller's default is returned. A missing member gives the default; a value that is present but
 * unusable may give it, zero or nothing, depending on the type asked for.
 */
#include <gtest/gtest.h>

#include "orvane/common/application/JsonValueReader.hpp"

namespace orvane::common {
namespace {

using R = JsonValueReader;

text::Json Doc() {
  auto parsed = text::Json::Parse(
      R"({"s":"text","n":null,"i":12,"is":"12","bad":"twelve","big":12345678901,"f":1.5,"fs":" 2.25",)"
      R"("t":true,"f0":false,"one":1,"two":2,"ts":"true","T":"True","o":{}})");
  EXPECT_TRUE(parsed.Ok());
  return parsed.value;
}

TEST(JsonValueReader, StringsAndNull) {
  const text::Json d = Doc();
  EXPECT_EQ(R::GetValue(&d, "s", "def"), "text");
  // A null member is present, so text gives no value instead of the default.
  EXPECT_EQ(R::GetValue(&d, "n", "def"), std::nullopt);
  EXPECT_EQ(R::GetValue(&d, "i", "def"), "def");
  EXPECT_EQ(R::GetValue(&d, "missing", "def"), "def");
  EXPECT_EQ(R::GetValue(nullptr, "s", "def"), "def");
  const text::Json str = text::Json::String("s");
  EXPECT_EQ(R::GetValue(&str, "s", "def"), "def");
}

TEST(JsonValueReader, Numbers) {
  const text::Json d = Doc();
  EXPECT_EQ(R::GetValue(&d, "i", 7), 12);
  EXPECT_EQ(R::GetValue(&d, "is", 7), 12);
  // Text that is no number gives 0 and not the default of 7, unlike a missing member.
  EXPECT_EQ(R::GetValue(&d, "bad", 7), 0);
  EXPECT_EQ(R::GetValue(&d, "missing", 7), 7);
  EXPECT_EQ(R::GetValue(&d, "n", 7), 7);
  EXPECT_EQ(R::GetValue(&d, "f", 7), 7);    // a fraction is not an int member
  EXPECT_EQ(R::GetValue(&d, "big", 7), 0);  // does not fit an int
  EXPECT_EQ(R::GetValue(&d, "big", std::int64_t{7}), 12345678901);
  EXPECT_EQ(R::GetValue(&d, "f", 0.5f), 1.5f);
  EXPECT_EQ(R::GetValue(&d, "i", 0.5f), 12.0f);
  EXPECT_EQ(R::GetValue(&d, "fs", 0.5f), 2.25f);
  EXPECT_EQ(R::GetValue(&d, "bad", 0.5f), 0.0f);
  EXPECT_EQ(R::GetValue(&d, "o", 0.5f), 0.5f);
}

TEST(JsonValueReader, Flags) {
  const text::Json d = Doc();
  struct Case {
    const char* key;
    bool fallback;
    bool expected;
  };
  // Only true, false, 1 and "true" decide here. The number 2, "True", "12" and 1.5 fall back, so 2
  // is listed with both fallbacks.
  for (const Case& c :
       {Case{"t", false, true}, Case{"f0", true, false}, Case{"one", false, true}, Case{"two", true, true},
        Case{"two", false, false}, Case{"ts", false, true}, Case{"T", false, false}, Case{"is", true, true},
        Case{"missing", true, true}, Case{"f", false, false}}) {
    EXPECT_EQ(R::GetValue(&d, c.key, c.fallback), c.expected) << c.key;
  }
}

}  // namespace
}  // namespace orvane::common
