#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/common/localization/LocalizationTable.hpp"
#include "text/Regex.hpp"

namespace orvane::common {
namespace {

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> out;
  for (std::string_view f : LocalizationTable::SplitLine(line)) out.emplace_back(f);
  return out;
}

TEST(LocalizationTable, SplitsFieldsByTheTableRules) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a,b,c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {",,", {"", ""}},
      {"a,", {"a"}},        // a trailing comma on a bare line adds no field
      {"a,\r", {"a", ""}},  // a carriage return ends in one more empty field
      {"a,b\r", {"a", "b", ""}},
      {"a\rb", {"a", "", "b"}},                    // a lone carriage return splits
      {"\"x,y\",z", {"x,y", "z"}},                 // a quoted comma stays in its field
      {"\"say \"\"hi\"\"\"", {"say \"\"hi\"\""}},  // doubled quotes kept until the grid
      {"\"\",x", {"\"\"", "x"}},                   // an empty quoted run is a plain run of two quotes
      {"\"a\"b,c", {"a", "b", "c"}},               // text after the closing quote is a field of its own
      {"\"open,x", {"\"open", "x"}},               // an unclosed quote is plain text
      {"\"a\"\"", {"a", "\""}},                    // a closing pair at the end: its first quote closes
      {"\"\"\"a\"", {"\"\"a"}},
      {" spaced , out ", {" spaced ", " out "}},
      {"\"line\rbreak\"", {"line\rbreak"}},  // a quoted run may hold a carriage return
      {"k,\"v\"\r", {"k", "v", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fields(c.line), c.fields) << '"' << c.line << '"';
}

TEST(LocalizationTable, GridSizeAndCells) {
  const LocalizationTable t =
      LocalizationTable::Parse("Key,English,German\nPlay,\"Play, now\",\"\"\"Los\"\"\"\nx");
  EXPECT_EQ(t.Width(), 4u);
  EXPECT_EQ(t.Height(), 4u);
  EXPECT_EQ(*t.Cell(1, 1), "Play, now");
  EXPECT_EQ(*t.Cell(2, 1), "\"Los\"");
  EXPECT_EQ(*t.Cell(0, 2), "x");
  EXPECT_EQ(t.Cell(1, 2), nullptr);
  EXPECT_EQ(t.Cell(0, 3), nullptr);
  EXPECT_EQ(t.Cell(3, 0), nullptr);
}

// Line ends differ in the grid's width, never in a cell's text.
TEST(LocalizationTable, CrlfFilesLeaveNoCarriageReturnInCells) {
  const LocalizationTable lf = LocalizationTable::Parse("Key,English,German\nPlay,Play,Spielen\n");
  const LocalizationTable crlf = LocalizationTable::Parse("Key,English,German\r\nPlay,Play,\"Spielen\"\r\n");
  EXPECT_EQ(lf.Width(), 4u);
  EXPECT_EQ(crlf.Width(), 5u);
  for (std::size_t y = 0; y < 2; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      ASSERT_NE(crlf.Cell(x, y), nullptr);
      EXPECT_EQ(*crlf.Cell(x, y), *lf.Cell(x, y));
      EXPECT_EQ(crlf.Cell(x, y)->find('\r'), std::string::npos);
    }
    EXPECT_EQ(*crlf.Cell(3, y), "");
  }
}

}  // namespace
}  // namespace orvane::common

namespace orvane::common {
namespace {

// The field rules are those of the pattern the table format was defined by;
// the tokenizer must split every line exactly as the pattern's matches do.
TEST(LocalizationTable, SplitsLikeTheFieldPatternOnEveryShortLine) {
  const auto compiled =
      text::Regex::Compile(R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re",
                           text::RegexOptions::ExplicitCapture);
  ASSERT_TRUE(compiled.Ok());
  const char alphabet[] = {'a', ',', '"', '\r', 'b'};
  std::string line;
  // Every line of up to 6 characters over the alphabet.
  for (std::size_t length = 0; length <= 6; ++length) {
    std::size_t total = 1;
    for (std::size_t i = 0; i < length; ++i) total *= std::size(alphabet);
    for (std::size_t n = 0; n < total; ++n) {
      line.clear();
      for (std::size_t i = 0, v = n; i < length; ++i, v /= std::size(alphabet))
        line.push_back(alphabet[v % std::size(alphabet)]);
      std::vector<std::string> expected;
      for (const text::RegexMatch& m : compiled.regex.Matches(line)) expected.emplace_back(m.GroupValue("x"));
      ASSERT_EQ(Fields(line), expected) << testing::PrintToString(line);
    }
  }
}

}  // namespace
}  // namespace orvane::common
