/*
 * Checks how keys are looked up in a CSV table with one column for each language, including
 * escapes, line ends, unknown languages and a table that fails to load. Most tests set the
 * language and a text loader first and then look up a key. The last one sets no loader and reads
 * the shipped table.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/localization/StringKeys.hpp"

namespace orvane::common {
namespace {

using L = LocalizationController;

class LocalizationTest : public ::testing::Test {
 protected:
  void UseTable(std::string text, std::string_view language = "English") {
    L::SetSystemLanguage(language);
    // The loader ignores the path it is given and returns a fresh copy of the text, so it can be
    // called again.
    L::SetTextLoader([t = std::move(text)](std::string_view) { return std::optional<std::string>(t); });
  }
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
};

// In the table itself \\n is a backslash and an n, not a line break, and a doubled quote inside a
// quoted field stands for one quote.
constexpr const char* kTable =
    "Key,English,German\n"
    "Play,Play,Spielen\n"
    "Skill Tree,Skill tree,Fähigkeitenbaum\n"
    "Two Lines,First\\nSecond,Erste\\nZweite\n"
    "Quoted,\"Say \"\"hi\"\", then go\",\"Sag \"\"hallo\"\"\"\n"
    "skillPoints,Skill points,Punkte\n";

TEST_F(LocalizationTest, FindsKeysInAnyCaseAndTurnsEscapesIntoLineFeeds) {
  UseTable(kTable);
  EXPECT_EQ(L::GetLocalizedString("PLAY"), "Play");
  EXPECT_EQ(L::GetLocalizedString("Two Lines"), "First\nSecond");
  EXPECT_EQ(L::GetLocalizedString("quoted"), "Say \"hi\", then go");
  EXPECT_EQ(L::GetLocalizedString("Unknown"), "Unknown");
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Localization key (Unknown) not found!"));
  EXPECT_EQ(L::GetLocalizedString(""), "");
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Key is null or empty!"));
}

// The last language column of a table saved with bare line feeds is found,
// and so is every column of a table saved with CR LF.
TEST_F(LocalizationTest, LastLanguageColumnIsFoundWithEitherLineEnd) {
  for (const std::string& table :
       {std::string(kTable), std::string("Key,English,German\r\nPlay,Play,Spielen\r\n")}) {
    // A world of its own for each table, entered before the table is set.
    engine::World w;
    engine::World::Scope s(w);
    UseTable(table, "german");
    EXPECT_EQ(L::GetLocalizedString("Play"), "Spielen");
    // The key column counts as 0, so English is 1 and German 2.
    EXPECT_EQ(L::LanguageIndex(), 2);
  }
}

TEST_F(LocalizationTest, UnknownLanguageFallsBackToEnglishWithOneError) {
  UseTable(kTable, "Klingon");
  EXPECT_EQ(L::GetLocalizedString("Play"), "Play");
  EXPECT_EQ(L::Language(), "English");
  EXPECT_EQ(L::LanguageIndex(), 1);
  EXPECT_EQ(log_.Count(logging::Level::Error, "Language (klingon) not found!"), 1u);

  L::SetLanguage("GERMAN");
  EXPECT_EQ(L::GetLocalizedString("Play"), "Spielen");
  // An unknown name goes back to English at column 1 and does not keep German.
  L::SetLanguage("Elvish");
  EXPECT_EQ(L::LanguageIndex(), 1);
}

TEST_F(LocalizationTest, KeysContainingAFragmentInTableOrder) {
  UseTable(kTable);
  EXPECT_EQ(L::GetKeysContaining("SKILL"), (std::vector<std::string>{"Skill Tree", "skillPoints"}));
  // An empty fragment finds nothing, though as a substring it would match each key.
  EXPECT_TRUE(L::GetKeysContaining("").empty());
}

TEST_F(LocalizationTest, MissingTableAnswersKeysAndRetries) {
  int loads = 0;
  L::SetTextLoader([&](std::string_view) -> std::optional<std::string> {
    ++loads;
    return std::nullopt;
  });
  EXPECT_EQ(L::GetLocalizedString("Play"), "Play");
  EXPECT_EQ(L::GetLocalizedString("Play"), "Play");
  // A failed load is not remembered: two lookups make two attempts and log two errors.
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(L::Ready());
  EXPECT_EQ(log_.Count(logging::Level::Error, "csv localization file is NULL!"), 2u);
}

TEST_F(LocalizationTest, ShippedTableHasEveryNamedKeyInEveryLanguage) {
  for (std::string_view language : {"English", "German", "French", "Spanish"}) {
    engine::World w;
    engine::World::Scope s(w);
    L::SetSystemLanguage(language);
    for (std::string_view key : StringKeys::kAll) {
      const std::string text = L::GetLocalizedString(key);
      EXPECT_FALSE(text.empty()) << key;
      EXPECT_EQ(text.find('\r'), std::string::npos) << key;
    }
    EXPECT_TRUE(L::Ready());
    EXPECT_NE(L::LanguageIndex(), -1);
  }
  // A missing key is answered with the key itself, which is not empty, so the checks in the loop
  // would let it pass. The logged error is what gives it away.
  EXPECT_EQ(log_.Count(logging::Level::Error, "not found!"), 0u);
  EXPECT_EQ(log_.Count("\r"), 0u);
}

}  // namespace
}  // namespace orvane::common
