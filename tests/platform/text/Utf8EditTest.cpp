/*
 * Checks counting, cutting and validating UTF-8 text. A shared string mixes characters of one to
 * four bytes, so its byte, character and UTF-16 counts all differ, and a table puts each limit
 * through both ways of cutting.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Utf8Edit.hpp"

namespace {

// "é" is 2 bytes, "€" 3, "😀" 4 (two UTF-16 units).
const std::string kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";

TEST(Utf8Edit, CountsUtf16UnitsAndCharacters) {
  EXPECT_EQ(text::Utf16UnitCount(""), 0u);
  // Only the emoji takes a surrogate pair: 1 + 1 + 1 + 2 + 1 = 6.
  EXPECT_EQ(text::Utf16UnitCount(kMixed), 6u);
  EXPECT_EQ(text::Utf8CharacterCount(kMixed), 5u);
  EXPECT_EQ(text::Utf16UnitCount("\xF0\x9F"), 1u) << "a truncated sequence is one replacement";
  EXPECT_EQ(text::Utf16UnitCount("\x80\x80"), 2u) << "stray continuation bytes one each";
}

TEST(Utf8Edit, CutsNeverSplitACharacter) {
  struct Case {
    std::size_t limit;
    std::string bytes;
    std::string units;
  };
  // The characters end at bytes 1, 3, 6, 10 and 11, so a limit of 9 falls inside the emoji and
  // backs up to 6. In UTF-16 the emoji is units four and five, so a limit of 4 leaves it out and 5
  // takes it whole.
  const Case cases[] = {
      {0, "", ""},
      {1, "a", "a"},
      {2, "a", "a\xC3\xA9"},
      {3, "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC"},
      {4, "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC"},
      {5, "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {6, "a\xC3\xA9\xE2\x82\xAC", kMixed},
      {9, "a\xC3\xA9\xE2\x82\xAC", kMixed},
      {10, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", kMixed},
      {99, kMixed, kMixed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::Utf8CutToBytes(kMixed, c.limit), c.bytes) << c.limit;
    EXPECT_EQ(text::Utf8CutToUtf16Units(kMixed, c.limit), c.units) << c.limit;
  }
  const std::string threeHundred(300, 'x');
  EXPECT_EQ(text::Utf8CutToBytes(threeHundred, 255).size(), 255u);
  EXPECT_EQ(text::Utf8CutToBytes("\xFF\xFE", 1), "\xFF") << "a malformed byte is cut like a character";
}

TEST(Utf8Edit, TellsWellFormedTextFromMalformed) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {kMixed, true},
      {"\x80", false},              // stray continuation
      {"\xC3", false},              // truncated
      {"\xC0\xAF", false},          // overlong slash
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"ok\xFF", false},
  };
  for (const auto& [s, valid] : cases) EXPECT_EQ(text::IsValidUtf8(s), valid) << s.size();
}

}  // namespace
