#include <gtest/gtest.h>

#include "text/CaseFolding.hpp"

namespace {

struct FoldCase {
  const char* a;
  const char* b;
  bool equal;
};

TEST(CaseFolding, ComparesIgnoringCaseTheSameInEveryLocale) {
  const FoldCase cases[] = {
      // ASCII
      {"fastSpeed", "FASTSPEED", true},
      {"", "", true},
      {"abc", "abd", false},
      {"abc", "abcd", false},
      {"abc", "", false},
      // accented Latin
      {"ÉCOLE", "école", true},
      {"Ärger", "äRGER", true},
      {"Łódź", "łÓDŹ", true},
      {"école", "ecole", false},
      // Greek, final sigma included, and Cyrillic
      {"ΣΟΦΙΑ", "σοφια", true},
      {"ΟΔΟΣ", "οδος", true},
      {"МИР", "мир", true},
      {"мир", "мор", false},
      // German sharp s folds to "ss", the capital sharp s too
      {"STRASSE", "straße", true},
      {"STRAẞE", "strasse", true},
      {"straße", "strase", false},
      // Turkish dotted and dotless i: the default folding, not the Turkish one
      {"I", "i", true},
      {"İ", "i", false},
      {"ı", "i", false},
      {"ı", "I", false},
      {"İ", "i\xcc\x87", true},  // i followed by a combining dot above
      // the Kelvin sign folds to an ASCII k
      {"\xe2\x84\xaa", "k", true},
  };
  for (const FoldCase& c : cases) {
    EXPECT_EQ(text::CaseInsensitiveEquals(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(text::CaseInsensitiveEquals(c.b, c.a), c.equal) << c.b << " / " << c.a;
  }
}

TEST(CaseFolding, MalformedBytesEqualOnlyThemselves) {
  EXPECT_TRUE(text::CaseInsensitiveEquals("A\xff", "a\xff"));
  EXPECT_FALSE(text::CaseInsensitiveEquals("a\xff", "a\xfe"));
  EXPECT_FALSE(text::CaseInsensitiveEquals("a\xc3", "a\xc3\xa9"));    // truncated é
  EXPECT_FALSE(text::CaseInsensitiveEquals("\xff", "\xef\xbf\xbd"));  // not the replacement character
}

TEST(CaseFolding, OneToOneFoldingKeepsLongFoldingsAsTheyAre) {
  EXPECT_EQ(text::FoldCase('Q'), static_cast<std::uint32_t>('q'));
  EXPECT_EQ(text::FoldCase(0xC9), 0xE9u);    // É
  EXPECT_EQ(text::FoldCase(0x3A3), 0x3C3u);  // Σ
  EXPECT_EQ(text::FoldCase(0x3C2), 0x3C3u);  // final ς
  EXPECT_EQ(text::FoldCase(0x42F), 0x44Fu);  // Я
  EXPECT_EQ(text::FoldCase(0xDF), 0xDFu);    // ß has no one-character folding
  EXPECT_EQ(text::FoldCase(0x130), 0x130u);  // nor İ
  EXPECT_EQ(text::FoldCase(0x110000), 0x110000u);
}

}  // namespace
