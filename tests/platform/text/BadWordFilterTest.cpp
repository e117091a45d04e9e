/*
 * Checks a filter that masks listed words and phrases with one star per character and leaves the
 * rest of the text as it was. A match counts when it stands between word boundaries, so most cases
 * pair a text with the exact output expected. The later tests cover overlapping entries, broken
 * UTF-8, empty or missing lists and a reused output string.
 */
#include <gtest/gtest.h>

#include "text/BadWordFilter.hpp"

namespace {

// The three languages go into one filter, so a text is checked against them together without
// naming its language.
text::BadWordFilter MakeFilter() {
  return text::BadWordFilter(
      {{"en", {"bad", "darn it", "ass", "# a comment", "  "}}, {"de", {"scheiße"}}, {"ru", {"сука"}}});
}

struct FilterCase {
  const char* in;
  const char* out;
};

TEST(BadWordFilter, MasksWholeWordsAnywhereInAnyCase) {
  const text::BadWordFilter f = MakeFilter();
  const FilterCase cases[] = {
      {"bad start", "*** start"},
      {"in the bad middle", "in the *** middle"},
      {"at the end bad", "at the end ***"},
      {"BaD and BAD", "*** and ***"},
      {"bad,bad.bad!", "***,***.***!"},
      {"oh darn it now", "oh ******* now"},
      {"Scheiße!", "*******!"},  // one star per character, not per byte
      {"SCHEISSE", "SCHEISSE"},  // only simple folding: ß is not ss
      {"ты СУКА", "ты ****"},    // Cyrillic folds too
      {"bad", "***"},
      {"", ""},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(f.ReplaceAll(c.in), c.out) << c.in;
}

TEST(BadWordFilter, KeepsWordsInsideLongerWords) {
  const text::BadWordFilter f = MakeFilter();
  const FilterCase cases[] = {
      {"badge badly forbade", "badge badly forbade"},
      {"assassin class passes", "assassin class passes"},
      {"bad2 2bad", "bad2 2bad"},  // digits belong to the word
      {"badé", "badé"},            // so do accented letters
      {"сукаа", "сукаа"},
      {"darn itself", "darn itself"},  // a phrase must end on a word boundary
  };
  for (const FilterCase& c : cases) EXPECT_EQ(f.ReplaceAll(c.in), c.out) << c.in;
  EXPECT_FALSE(f.ContainsBadWord("badge"));
  EXPECT_TRUE(f.ContainsBadWord("so bad"));
}

TEST(BadWordFilter, OverlappingAndSuffixWordsStillMatchWhole) {
  // "ass" is a suffix of "bass" in the automaton; only whole words count.
  const text::BadWordFilter f({{"x", {"ass", "bass", "big ass"}}});
  EXPECT_EQ(f.ReplaceAll("bass ass"), "**** ***");
  // The phrase wins over the shorter word inside it: seven stars, its space included, and not "a
  // big ***".
  EXPECT_EQ(f.ReplaceAll("a big ass"), "a *******");
  EXPECT_EQ(f.ReplaceAll("bigass"), "bigass");
}

TEST(BadWordFilter, InvalidUtf8IsCopiedThroughAndDoesNotBreakMatching) {
  const text::BadWordFilter f = MakeFilter();
  // The first byte can't occur in UTF-8 and the last one starts a character that never follows.
  // Both must come out unchanged, with the word between them still found.
  const std::string in = std::string("\xff") + " bad \xc3";
  EXPECT_EQ(f.ReplaceAll(in), std::string("\xff") + " *** \xc3");
}

TEST(BadWordFilter, EmptyFilterMasksNothingAndShippedListsLoad) {
  text::BadWordFilter empty;
  EXPECT_EQ(empty.ReplaceAll("anything bad"), "anything bad");

  text::BadWordFilter shipped;
  ASSERT_TRUE(shipped.LoadFolder(text::BadWordFilter::DefaultFolder()));
  EXPECT_GT(shipped.WordCount(), 10u);
  EXPECT_EQ(shipped.ReplaceAll("what the FUCK man"), "what the **** man");

  text::BadWordFilter missing;
  // A failed load is reported by the return value and leaves a usable filter that masks nothing.
  EXPECT_FALSE(missing.LoadFolder("/nonexistent/folder"));
  EXPECT_EQ(missing.ReplaceAll("fuck"), "fuck");
}

TEST(BadWordFilter, ReusedOutputBufferIsClearedFirst) {
  const text::BadWordFilter f = MakeFilter();
  std::string out = "leftover";
  // Appending would give "leftoverso ***".
  f.ReplaceAll("so bad", out);
  EXPECT_EQ(out, "so ***");
}

}  // namespace
