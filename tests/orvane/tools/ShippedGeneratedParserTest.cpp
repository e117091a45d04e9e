// The checked-in generated parser of the shipped documents against the
// game's own reader and writer: on the global configuration, the split-test
// configuration and two saves, as shipped and with every value changed, the
// generated one reads the same objects and writes the same text; on
// malformed documents it reports what the game's reader reports and leaves
// the same objects.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"
#include "tests/orvane/tools/DocumentVariants.hpp"
#include "tests/orvane/tools/shipped_parser/GeneratedShippedParser.hpp"

namespace orvane::gralmok {
namespace {

using tools::test::EveryValueChanged;
using tools::test::FirstDifference;
using tools::test::ShippedDocument;
using tools::test::WithValue;

enum class Document { Config, ABTest, Save };

common::DocumentReadResult Import(common::ParserBase& parser, Document kind, const std::string& text) {
  switch (kind) {
    case Document::Config:
      return parser.ImportGlobalConfig(std::string_view(text));
    case Document::ABTest:
      return parser.ImportABTestConfig(std::string_view(text));
    case Document::Save:
      break;
  }
  return parser.ImportPlayerData(std::string_view(text));
}

std::string Export(common::ParserBase& parser, Document kind) {
  switch (kind) {
    case Document::Config:
      return parser.ExportGlobalConfig();
    case Document::ABTest:
      return parser.ExportABTestConfig();
    case Document::Save:
      break;
  }
  return parser.ExportPlayerData();
}

struct Outcome {
  bool ok = false;
  std::string byGameWriter;       // the objects read, as the game writes them
  std::string byGeneratedWriter;  // the same objects, as the generated parser writes them
};

// Reads the document in a new world with the shipped data, by the game's
// parser or the generated one, and writes what was read with both.
Outcome Read(Document kind, const std::string& text, bool generated) {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture quiet;
  auto* game = engine::Object::Create("parser")->AddComponent<CloudDataParserGenerated>();
  const auto generatedParser = MakeGeneratedShippedParser();
  Outcome outcome;
  outcome.ok = Import(generated ? *generatedParser : *game, kind, text).Ok();
  // The game's writer stamps the save's creation time, so it writes first.
  outcome.byGameWriter = Export(*game, kind);
  outcome.byGeneratedWriter = Export(*generatedParser, kind);
  return outcome;
}

std::string DefaultSave() {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture quiet;
  return engine::Object::Create("parser")->AddComponent<CloudDataParserGenerated>()->ExportPlayerData();
}

TEST(ShippedGeneratedParser, ReadsAndWritesTheShippedDocumentsAsTheGamesParser) {
  struct Case {
    const char* name;
    Document kind;
    std::string document;
  };
  const Case cases[] = {
      {"global configuration", Document::Config, ShippedDocument("cloud/globalConfig.json")},
      {"split tests", Document::ABTest, ShippedDocument("cloud/abtestConfig.json")},
      {"default save", Document::Save, DefaultSave()},
      {"full save", Document::Save, ShippedDocument("../tests/orvane/game/config/FullPlayerSave.json")},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.document.empty()) << c.name;
    const std::string untouched = Read(c.kind, "{}", false).byGameWriter;
    for (const bool changed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (changed ? ", every value changed" : ", as shipped"));
      const std::string text = changed ? EveryValueChanged(c.document) : c.document;
      const Outcome byGame = Read(c.kind, text, false);
      const Outcome byGenerated = Read(c.kind, text, true);
      EXPECT_EQ(byGenerated.ok, byGame.ok);
      EXPECT_EQ(FirstDifference(byGenerated.byGameWriter, byGame.byGameWriter), "") << "the objects read";
      EXPECT_EQ(FirstDifference(byGame.byGeneratedWriter, byGame.byGameWriter), "") << "the text written";
      if (changed) {
        EXPECT_NE(byGame.byGameWriter, untouched) << "the document changes nothing";
      }
    }
  }
}

TEST(ShippedGeneratedParser, ReportsAndKeepsWhatTheGamesParserDoesOnMalformedDocuments) {
  const std::string config = ShippedDocument("cloud/globalConfig.json");
  const std::string save = ShippedDocument("../tests/orvane/game/config/FullPlayerSave.json");
  const std::string rater = "Assets/CustomGameData/Resources/Configs/RaterConfig";
  const std::string abTest = "Assets/CustomGameData/Resources/DataModule/Configs/ABTests/SpeedTest1";
  struct Case {
    const char* name;
    Document kind;
    std::string document;
  };
  const Case cases[] = {
      // Shapes of whole documents and of their parts.
      {"the save is null", Document::Save, R"({"PlayerSave": null})"},
      {"the save is a number", Document::Save, R"({"PlayerSave": 2})"},
      {"the save is a list", Document::Save, R"({"PlayerSave": [1]})"},
      {"the save is a text", Document::Save, R"({"PlayerSave": "x"})"},
      {"the configuration is a number", Document::Config, "2"},
      {"the configuration is a list", Document::Config, "[1]"},
      {"the configuration is a text", Document::Config, R"("x")"},
      {"the configuration is null", Document::Config, "null"},
      {"a configuration part is a number", Document::Config, "{\"" + rater + "\": 5}"},
      {"a configuration part is a list", Document::Config, "{\"" + rater + "\": [1]}"},
      {"a split test is a number", Document::ABTest, "{\"" + abTest + "\": 5}"},
      // Records and lists of the wrong kind.
      {"a record is a number", Document::Save, R"({"PlayerSave": {"RaterStats": 5, "NetworkSetup": 7}})"},
      {"a record is a list", Document::Save, R"({"PlayerSave": {"RaterStats": [1]}})"},
      {"a record is null", Document::Save, R"({"PlayerSave": {"RaterStats": null}})"},
      {"a record is a text", Document::Save, R"({"PlayerSave": {"AppStatistics": "x"}})"},
      {"a record in the configuration is a number", Document::Config,
       WithValue(config, "\"Menu1stTime\":", "5")},
      {"a merging list is an object", Document::Save,
       R"({"PlayerSave": {"CurrencyStorage": {"AvailableCurrencies": {"a": 1}}}})"},
      {"a rebuilt list is an object", Document::Save,
       R"({"PlayerSave": {"InhouseAdsDisplayStatistics": {"OuterStatisticsHolders": {"a": 1}}}})"},
      {"a plain list is an object", Document::Config, WithValue(config, "\"AvailableRegions\":", "{}")},
      {"a plain list is a text", Document::Config, WithValue(config, "\"AvailableRegions\":", "\"0\"")},
      {"a merging list's element is a number", Document::Save,
       R"({"PlayerSave": {"CurrencyStorage": {"AvailableCurrencies": [5]}}})"},
      {"a rebuilt list's element is a number", Document::Save,
       R"({"PlayerSave": {"InhouseAdsDisplayStatistics": {"OuterStatisticsHolders": [5]}}})"},
      // One malformed element: a rebuilt list is taken whole or not at all.
      {"a rebuilt list's value does not convert", Document::Save,
       WithValue(save, "\"StatValue\":", "\"-\"", "\"StatName\": \"displayed\"")},
      {"a rebuilt configuration list's value does not convert", Document::Config,
       WithValue(config, "\"SpawnProbability\":", "\"x\"")},
      {"a plain list's element does not convert", Document::Config,
       WithValue(config, "\"AvailableRegions\":", "[\"eu\", {}]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.document.empty());
    const Outcome byGame = Read(c.kind, c.document, false);
    const Outcome byGenerated = Read(c.kind, c.document, true);
    EXPECT_EQ(byGenerated.ok, byGame.ok);
    EXPECT_EQ(FirstDifference(byGenerated.byGameWriter, byGame.byGameWriter), "") << "the objects read";
  }
  // The game's reader does refuse such documents.
  EXPECT_FALSE(Read(Document::Save, R"({"PlayerSave": null})", false).ok);
  EXPECT_FALSE(Read(Document::Config, WithValue(config, "\"SpawnProbability\":", "\"x\""), false).ok);
}

}  // namespace
}  // namespace orvane::gralmok
