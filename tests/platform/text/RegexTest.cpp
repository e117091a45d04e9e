/*
 * Pins a regular expression class and its cache: what each option matches, how captures and
 * successive matches are reported, where bad patterns fail and when a search gives up. Most tests
 * run a table of patterns and subjects through CompileOk. A search ends in a status that tells a
 * plain miss, an invalid regex and a spent step limit apart, while IsMatch is false for all three.
 * The cache tests cover reuse, the size bound and calls from several threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "text/Regex.hpp"
#include "text/RegexCache.hpp"

namespace {

using text::Regex;
using text::RegexOptions;
using text::RegexStatus;

// A failure is recorded without ending the test, because gtest's ASSERT macros cannot be used in a
// function that returns a value. The caller then goes on with an invalid regex, which matches
// nothing.
Regex CompileOk(std::string_view pattern, RegexOptions options = RegexOptions::None) {
  auto r = Regex::Compile(pattern, options);
  EXPECT_TRUE(r.Ok()) << pattern << ": " << (r.error ? r.error->ToString() : "");
  return r.regex;
}

std::vector<std::string> Values(const std::vector<text::RegexMatch>& matches) {
  std::vector<std::string> out;
  for (const auto& m : matches) out.emplace_back(m.Value());
  return out;
}

TEST(RegexOptionsTable, EachOptionChangesWhatMatches) {
  struct Case {
    const char* pattern;
    RegexOptions options;
    const char* subject;
    const char* match;  // nullptr: no match
  };
  using O = RegexOptions;
  // RightToLeft starts at the end, so two word characters of "abc" give "bc", yet "^" still means
  // the subject's start and finds the first "a" of "aab aaa". In "[]a]+" the first "]" is a member
  // of the class and does not close it.
  const Case cases[] = {
      {"abc", O::None, "xABCx", nullptr},
      {"abc", O::IgnoreCase, "xABCx", "ABC"},
      {"\xC3\xA9t\xC3\xA9", O::IgnoreCase | O::CultureInvariant, "\xC3\x89T\xC3\x89", "\xC3\x89T\xC3\x89"},
      {"^b$", O::None, "a\nb\nc", nullptr},
      {"^b$", O::Multiline, "a\nb\nc", "b"},
      {"a.c", O::None, "a\nc", nullptr},
      {"a.c", O::Singleline, "a\nc", "a\nc"},
      {"a b  c # spaces and a comment", O::None, "abc", nullptr},
      {"a b  c # a comment with [ and \\w in it\n \\d", O::IgnorePatternWhitespace, "abc1", "abc1"},
      {"\\w\\w", O::None, "abc", "ab"},
      {"\\w\\w", O::RightToLeft, "abc", "bc"},
      {"\\d+", O::RightToLeft, "a12b345c", "345"},
      {"a+", O::RightToLeft, "aab aaa", "aaa"},
      {"^a", O::RightToLeft, "aab aaa", "a"},
      {"\\d+", O::Compiled, "v12", "12"},
      // Unicode word characters: letters of any script, non-spacing marks,
      // decimal digits and connector punctuation; not other numbers.
      {"\\w+", O::None, "\xC5\xBC\xC3\xB3\xC5\x82w!", "\xC5\xBC\xC3\xB3\xC5\x82w"},
      {"\\w+", O::None, "e\xCC\x81!", "e\xCC\x81"},
      {"\\w+", O::None, "a\xC2\xB2", "a"},
      {"\\w+", O::None,
       "a\xE2\x80\xBF"
       "b",
       "a\xE2\x80\xBF"
       "b"},
      {"\\w+", O::ECMAScript, "\xC5\xBC\xC3\xB3\xC5\x82w", "w"},
      {"[\\w.-]+@", O::None, " first.l\xC3\xA4st-x@host", "first.l\xC3\xA4st-x@"},
      {"\\W", O::None, "a_b c", " "},
      {"[]a]+", O::None, "x]a]", "]a]"},
      {"\\Q[\\w]\\E", O::None, "a[\\w]b", "[\\w]"},
  };
  for (const Case& c : cases) {
    const Regex re = CompileOk(c.pattern, c.options);
    const auto m = re.Match(c.subject);
    if (c.match) {
      ASSERT_TRUE(m.Success()) << c.pattern << " on " << c.subject;
      EXPECT_EQ(m.Value(), c.match) << c.pattern << " on " << c.subject;
      EXPECT_TRUE(re.IsMatch(c.subject)) << c.pattern;
    } else {
      // Asks for NoMatch itself, so that an invalid regex or a spent limit does not pass for a
      // miss.
      EXPECT_EQ(m.Status(), RegexStatus::NoMatch) << c.pattern << " on " << c.subject;
      EXPECT_FALSE(re.IsMatch(c.subject)) << c.pattern;
    }
  }
}

TEST(RegexOptionsTable, StoredBitsMapToOptions) {
  // 0x10000 is dropped on the way in, so the result holds exactly 1 + 64 + 512 = 577.
  const RegexOptions o = text::RegexOptionsFromBits(1 | 64 | 512 | 0x10000);
  EXPECT_TRUE(text::HasOption(o, RegexOptions::IgnoreCase));
  EXPECT_TRUE(text::HasOption(o, RegexOptions::RightToLeft));
  EXPECT_TRUE(text::HasOption(o, RegexOptions::CultureInvariant));
  EXPECT_FALSE(text::HasOption(o, RegexOptions::Multiline));
  EXPECT_EQ(static_cast<std::uint32_t>(o), 1u | 64u | 512u);
}

TEST(RegexCaptures, ExplicitCaptureKeepsOnlyNamedGroups) {
  const Regex plain = CompileOk("(a)(?<n>b)");
  // The unnamed (a) now only groups and takes no number, so n moves up to be group 1. GroupCount
  // leaves out the whole match.
  const Regex explicitOnly = CompileOk("(a)(?<n>b)", RegexOptions::ExplicitCapture);
  EXPECT_EQ(plain.GroupCount(), 2u);
  EXPECT_EQ(explicitOnly.GroupCount(), 1u);
  const auto m = explicitOnly.Match("ab");
  EXPECT_EQ(m.GroupValue("n"), "b");
  EXPECT_EQ(m.GroupValue(1), "b");
  // An unknown name or a number past the last group reads as unmatched or empty and is no error.
  EXPECT_FALSE(m.GroupMatched("missing"));
  EXPECT_EQ(m.GroupValue(9), "");
  EXPECT_EQ(explicitOnly.GroupNames(), std::vector<std::string>{"n"});
}

// The localisation table splits each line into fields with one pattern
// whose three alternatives all capture into the same name.
TEST(RegexCaptures, SharedNameGivesTheAlternativeThatMatched) {
  // The alternatives take an empty field before a comma or line end, a quoted field with doubled
  // quotes inside, and a run of plain characters. The comma after a field is consumed with it, so
  // on "a,,b" the second match starts at the second comma and captures "".
  const Regex field = CompileOk(R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re",
                                RegexOptions::ExplicitCapture);
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  // The capture is raw text: doubled quotes stay doubled, and the backslash and "n" in the last
  // row stay two characters.
  const Case cases[] = {
      {"Play,\"Gr\"\"a, \xC4\x87\",x", {"Play", "Gr\"\"a, \xC4\x87", "x"}},
      {"a,,b", {"a", "", "b"}},
      {"a\r", {"a", ""}},
      {"key,Text\\nmore", {"key", "Text\\nmore"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const auto& m : field.Matches(c.line)) got.emplace_back(m.GroupValue("x"));
    EXPECT_EQ(got, c.fields) << c.line;
  }
  EXPECT_EQ(field.GroupNames(), std::vector<std::string>{"x"});
}

TEST(RegexMatching, MatchesAreNonOverlappingInSearchOrder) {
  // An empty match must not stall the search. Nothing is taken before the "b", then "aaa" at 1,
  // then an empty match at the end.
  EXPECT_EQ(Values(CompileOk("a*").Matches("baaa")), (std::vector<std::string>{"", "aaa", ""}));
  EXPECT_EQ(Values(CompileOk("\\d+", RegexOptions::RightToLeft).Matches("1a22b333")),
            (std::vector<std::string>{"333", "22", "1"}));
  // The regex is a temporary that is gone after this line, so Index and Length have to work
  // without it.
  const auto positions = CompileOk("\\d+").Matches("1a22b333");
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions[2].Index(), 5u);
  EXPECT_EQ(positions[2].Length(), 3u);
  // The search starts at 2, but the index still counts from the start of the subject. A start past
  // the end, such as 9, simply finds nothing.
  EXPECT_EQ(CompileOk("b").Match("abab", 2).Index(), 3u);
  EXPECT_FALSE(CompileOk("b").Match("abab", 9).Success());
}

TEST(RegexMatching, InvalidUtf8SubjectsAreMatchedAroundTheBadBytes) {
  const Regex word = CompileOk("\\w+");
  // The bad byte parts the two words without failing the search. The literal is split because "c"
  // and "d" are hex digits and would be read into the escape.
  EXPECT_EQ(Values(word.Matches("ab\xFF"
                                "cd")),
            (std::vector<std::string>{"ab", "cd"}));
}

TEST(RegexMatching, RightToLeftSearchEndsOnASubjectStartingMidCharacter) {
  const Regex r = CompileOk("a", RegexOptions::RightToLeft);
  // Both leading bytes are continuation bytes. Stepping back to look for a character's first byte
  // never meets one here, so the search has to stop at offset 0.
  const std::string subject =
      "\x80\xA9"
      "a b a";
  EXPECT_EQ(Values(r.Matches(subject)), (std::vector<std::string>{"a", "a"}));
  EXPECT_EQ(r.Match("\x80zz").Status(), RegexStatus::NoMatch);
}

TEST(RegexMatching, RightToLeftMatchesAreTheSameOnEveryPath) {
  // An empty lookahead changes nothing but sends the search down the path
  // that tries every start for every match.
  const char* patterns[] = {"\\d+", "a+", "\\w\\w", "a*", "(a|ab)(c|bcd)?", "x?", "[a-c]+b"};
  const char* subjects[] = {"1a22b333",
                            "aab aaa",
                            "abcd abcd",
                            "",
                            "baaa",
                            "\x80\xA9"
                            "ab x"};
  for (const char* p : patterns) {
    const Regex fast = CompileOk(p, RegexOptions::RightToLeft);
    // The non-capturing group keeps the pattern whole behind the lookahead and leaves its own
    // group numbers as they were.
    const Regex slow = CompileOk(std::string("(?=)(?:") + p + ")", RegexOptions::RightToLeft);
    for (const char* subject : subjects) {
      const auto a = fast.Matches(subject);
      const auto b = slow.Matches(subject);
      // The sizes must agree before the loop, which indexes b by the size of a.
      ASSERT_EQ(a.size(), b.size()) << p << " on " << subject;
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Index(), b[i].Index()) << p << " on " << subject;
        EXPECT_EQ(a[i].Length(), b[i].Length()) << p << " on " << subject;
      }
    }
  }
}

TEST(RegexMatching, CommentsAreNotReadAsPattern) {
  struct Case {
    const char* pattern;
    RegexOptions options;
    const char* subject;
    bool matches;
  };
  // Each comment holds an unclosed "[", which would swallow the rest if it were read as a class.
  // In the last row the x flag ends with its group, so the blank before \w is literal and matches
  // the one in "x y".
  const Case cases[] = {
      {"(?#[)\\w+", RegexOptions::None, "abc", true},
      {"(?#[)\\w+", RegexOptions::None, "(?#[)", false},
      {"x # [ \n \\w", RegexOptions::IgnorePatternWhitespace, "xy", true},
      {"(?x) x # [ \n \\w", RegexOptions::None, "xy", true},
      {"(?x: x # [ \n) \\w", RegexOptions::None, "x y", true},
  };
  for (const Case& c : cases) {
    const Regex r = CompileOk(c.pattern, c.options);
    EXPECT_EQ(r.IsMatch(c.subject), c.matches) << c.pattern;
  }
}

TEST(RegexErrors, PatternsThatDoNotCompileGiveAnError) {
  struct Case {
    const char* pattern;
    std::size_t offset;
  };
  // An unclosed group or class is reported at the end of the pattern, as offset 6 for the six
  // characters of "(?<x>a". A repeat with nothing before it is reported where it stands, at 0.
  const Case cases[] = {{"(", 1}, {"[a", 2}, {"(?<x>a", 6}, {"a{2,1}", 5}, {"\\w(", 3}, {"*", 0}};
  for (const Case& c : cases) {
    const auto r = Regex::Compile(c.pattern);
    ASSERT_FALSE(r.Ok()) << c.pattern;
    EXPECT_FALSE(r.regex.Valid());
    EXPECT_FALSE(r.error->message.empty());
    EXPECT_EQ(r.error->offset, c.offset) << c.pattern << ": " << r.error->ToString();
  }
  // A default-constructed regex can still be called: it reports Invalid and finds nothing.
  const Regex invalid;
  EXPECT_FALSE(invalid.IsMatch("anything"));
  EXPECT_EQ(invalid.Match("anything").Status(), RegexStatus::Invalid);
  EXPECT_TRUE(invalid.Matches("anything").empty());
}

TEST(RegexErrors, CatastrophicBacktrackingStopsAtTheStepLimit) {
  // The nested repeats can split forty letters in 2^39 ways, and the "!" makes each of them fail
  // at "$".
  const std::string subject = std::string(40, 'a') + "!";
  const Regex hostile = CompileOk("^(a+)+$");
  const auto m = hostile.Match(subject);
  EXPECT_EQ(m.Status(), RegexStatus::LimitExceeded);
  EXPECT_FALSE(hostile.IsMatch(subject));
  const Regex hostileBackwards = CompileOk("(a|aa)+$", RegexOptions::RightToLeft);
  EXPECT_EQ(hostileBackwards.Match(subject).Status(), RegexStatus::LimitExceeded);
  // A tighter limit applies to an ordinary pattern too.
  const auto tight = Regex::Compile("(a|b)*\\d", RegexOptions::None, text::RegexLimits{.steps = 10});
  ASSERT_TRUE(tight.Ok());
  EXPECT_EQ(tight.regex.Match(std::string(200, 'a')).Status(), RegexStatus::LimitExceeded);
}

TEST(RegexCacheTest, ReusesCompiledPatternsAndDropsTheOldest) {
  text::RegexCache cache(2);
  ASSERT_TRUE(cache.Get("a+").Ok());
  ASSERT_TRUE(cache.Get("a+").Ok());
  EXPECT_EQ(cache.Size(), 1u);
  // Options are part of the key, so the same pattern with IgnoreCase is a second entry and fills
  // the cache.
  ASSERT_TRUE(cache.Get("a+", RegexOptions::IgnoreCase).Ok());
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_TRUE(cache.Get("a+", RegexOptions::IgnoreCase).regex.IsMatch("AA"));
  EXPECT_FALSE(cache.Get("a+").regex.IsMatch("AA"));
  // A third entry goes over the capacity of two, so one is dropped and the size stays.
  ASSERT_TRUE(cache.Get("b+").Ok());
  EXPECT_EQ(cache.Size(), 2u);
  const auto bad = cache.Get("(");
  EXPECT_FALSE(bad.Ok());
  EXPECT_EQ(cache.Size(), 2u);
}

TEST(RegexCacheTest, SharedBetweenThreads) {
  // Seven patterns share four places, so entries are dropped while other threads may be matching
  // with them. A regex that was handed out must go on working.
  text::RegexCache cache(4);
  std::vector<std::thread> threads;
  // Each thread counts in its own element and the vector never grows, so the increments need no
  // lock.
  std::vector<int> hits(6, 0);
  for (int t = 0; t < 6; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&cache, &hits, t] {
      for (int i = 0; i < 200; ++i) {
        const std::string digit = std::to_string(i % 7);
        std::string pattern("x");
        pattern += digit;
        pattern += "\\d";
        std::string subject("ax");
        subject += digit;
        subject += '5';
        const auto r = cache.Get(pattern);
        if (r.Ok() && r.regex.IsMatch(subject)) ++hits[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int h : hits) EXPECT_EQ(h, 200);
  EXPECT_LE(cache.Size(), 4u);
}

}  // namespace
