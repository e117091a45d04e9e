/*
 * Feeds global config documents to the cloud data parser and checks what reaches the config
 * objects, what is logged and what an export writes back. A document is an object whose members
 * are config paths. The parser looks up the config for each path it knows and writes into the
 * object the data holder already keeps, so references taken before an import see the new values.
 * Importing text and importing a parsed tree are separate entries, told apart by their log lines.
 * Missing lists and records are logged as errors without failing the import, while values that do
 * not convert are counted in the result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/config/DynamicCloudConfig.hpp"
#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"
#include "orvane/game/analytics/RaterConfig.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"
#include "orvane/game/config/GameplayConfig.hpp"
#include "orvane/game/config/PlayerGlobalConfig.hpp"
#include "orvane/game/config/RoomDifficultySetupsConfig.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillGlobalConfig.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/teams/RoomDifficultyManager.hpp"
#include "text/Json.hpp"

namespace orvane::gralmok {
namespace {

constexpr std::string_view kEconomy = "Assets/CustomGameData/Resources/Configs/EconomyConfig";
constexpr std::string_view kPlayer = "Assets/CustomGameData/Resources/Configs/PlayerGlobalConfig";
constexpr std::string_view kSkills = "Assets/CustomGameData/Resources/Configs/SkillGlobalConfig";

// The same document member by member, so a difference names its place.
void ExpectSameDocument(const text::Json& a, const text::Json& b, const std::string& where = "") {
  // An assertion leaves only the current call. A mismatch ends the descent at this node, and the
  // caller's loop goes on with the siblings.
  ASSERT_EQ(a.Kind(), b.Kind()) << where;
  if (a.IsObject()) {
    ASSERT_EQ(a.Count(), b.Count()) << where;
    for (std::size_t i = 0; i < a.Count(); ++i) {
      // Members are compared by position, so the same members in another order count as a
      // difference. For {"A": [1, 2]} against {"A": [1, 3]} the failure is reported at "/A/1".
      ASSERT_EQ(a.Members()[i].first, b.Members()[i].first) << where;
      ExpectSameDocument(a.Members()[i].second, b.Members()[i].second, where + "/" + a.Members()[i].first);
    }
  } else if (a.IsArray()) {
    ASSERT_EQ(a.Count(), b.Count()) << where;
    for (std::size_t i = 0; i < a.Count(); ++i)
      ExpectSameDocument(a[i], b[i], where + "/" + std::to_string(i));
  } else {
    EXPECT_EQ(a.Dump(), b.Dump()) << where;
  }
}

// The body is pasted in unquoted and must be valid JSON itself. The caller adds the outer braces
// and the commas between members.
std::string Member(std::string_view key, std::string_view body) {
  return "\"" + std::string(key) + "\": " + std::string(body);
}

// The shipped data holder and a parser on it.
class GlobalConfigTest : public ::testing::Test {
 protected:
  template <class T>
  T& Config() {
    // This is the holder's own object, not a copy: writing to it changes the next export, and an
    // import shows through it.
    T* config = common::CommonDataHolder::Instance()->GetConfig<T>();
    EXPECT_NE(config, nullptr);
    return *config;
  }
  engine::World world_;
  engine::World::Scope scope_{world_};
  // Declared after scope_, so the parser's object is created while world_ is the current world.
  CloudDataParserGenerated* parser_ =
      engine::Object::Create("parser")->AddComponent<CloudDataParserGenerated>();
  logging::Capture log_;
};

TEST_F(GlobalConfigTest, DocumentsThatChangeNothing) {
  // Every case must leave the export identical to this text, which covers all exported configs at
  // once.
  const std::string before = parser_->ExportGlobalConfig();
  struct Case {
    std::string document;
    bool ok;
    // When this is empty the case allows no error line at all, otherwise exactly one line with
    // this text.
    std::string errorLine;
  };
  // There are two ways to fail: text that does not parse, and valid JSON whose root is not an
  // object. A member with an unknown path is neither, so it is passed over without an error.
  const std::vector<Case> cases = {
      {"{}", true, ""},
      {"not json at all", false, "Invalid json: not json at all"},
      {"[1, 2]", false, "not a JSON object"},
      {"\"text\"", false, "not a JSON object"},
      {"{\"Some/Other/Config\": {\"XpToPointsRatio\": \"9\"}}", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // A fresh capture for each case keeps the counts below from adding up over the loop.
    logging::Capture log;
    // The explicit string_view picks the text entry. A text::Json argument would pick the tree
    // entry, which logs "Without Mapper".
    EXPECT_EQ(parser_->ImportGlobalConfig(std::string_view(c.document)).Ok(), c.ok);
    EXPECT_EQ(parser_->ExportGlobalConfig(), before);
    EXPECT_TRUE(log.Contains(logging::Level::Info, " READ CONFIG [With Mapper] "));
    if (c.errorLine.empty())
      EXPECT_EQ(log.Count(logging::Level::Error, ""), 0u);
    else
      EXPECT_EQ(log.Count(logging::Level::Error, c.errorLine), 1u);
  }

  // A missing tree given to the tree entry reads nothing and writes only the
  // entry line.
  logging::Capture log;
  // A null tree counts as a successful read, unlike text whose root is an array.
  EXPECT_TRUE(parser_->ImportGlobalConfig(text::Json()).Ok());
  EXPECT_EQ(parser_->ExportGlobalConfig(), before);
  EXPECT_TRUE(log.Contains(logging::Level::Info, " READ CONFIG [Without Mapper] "));
  EXPECT_EQ(log.Count(logging::Level::Error, ""), 0u);
  EXPECT_EQ(log.Count(logging::Level::Warn, ""), 0u);
}

TEST_F(GlobalConfigTest, OnlyTheMembersPresentChangeTheirConfigs) {
  PlayerGlobalConfig& player = Config<PlayerGlobalConfig>();
  const int maxLevel = player.MaxPlayerLevel();
  // One number is given as a string and one as a JSON number, and both are accepted. With a base
  // multiplier of 4, the 20 gems expected for level 5 below are 4 * 5.
  const std::string document =
      "{" + Member(kEconomy, R"({"XpToPointsRatio": "3.5", "GemsPerLevelBaseMultiplier": 4})") + "}";
  const common::DocumentReadResult result = parser_->ImportGlobalConfig(std::string_view(document));
  EXPECT_TRUE(result.Ok());
  EconomyConfig& economy = Config<EconomyConfig>();
  EXPECT_FLOAT_EQ(economy.XpToPointsRatio(), 3.5f);
  EXPECT_EQ(economy.ConverterSlot1().ResultCurrency().Value(),
            100);  // an absent keyed list keeps its package
  EXPECT_EQ(player.MaxPlayerLevel(), maxLevel);
  // Members absent from the document are skipped without a line.
  EXPECT_FALSE(log_.Contains("PlayerGlobalConfig"));
  // The game's formulas see the new numbers at their next call.
  EXPECT_EQ(ProgressionFormulas::GetGemsForLevel(5), 20);

  // A parsed document goes the same way.
  const text::Json parsed =
      text::Json::Parse("{" + Member(kEconomy, R"({"XpToPointsRatio": 5})") + "}").value;
  EXPECT_TRUE(parser_->ImportGlobalConfig(parsed).Ok());
  EXPECT_TRUE(log_.Contains(logging::Level::Info, " READ CONFIG [Without Mapper] "));
  // The reference was taken before this second import, so the value must have been written into
  // the same object.
  EXPECT_FLOAT_EQ(economy.XpToPointsRatio(), 5.0f);
}

TEST_F(GlobalConfigTest, AnimalAndSkillFormulasSeeTheImportedNumbers) {
  constexpr std::string_view kAnimals = "Assets/CustomGameData/Resources/Configs/NPCGlobalConfig";
  const std::string document =
      "{" + Member(kAnimals, R"({"NPCGlobalHealthMultiplier": "2.5"})") + ", " +
      Member(kSkills, R"({"SkillGlobalPriceMultiplier": "3", "SkillLevelPrices": ["1", "2"]})") + "}";
  // The checks below read through the game's own access points instead of the data holder, which
  // shows that formulas and import share the same config objects.
  ASSERT_TRUE(parser_->ImportGlobalConfig(std::string_view(document)).Ok());
  EXPECT_FLOAT_EQ(NPCGlobalConfig::Instance()->NPCGlobalHealthMultiplier(), 2.5f);
  EXPECT_FLOAT_EQ(SkillConfigs::Current().GetSkillGlobalConfig().SkillGlobalPriceMultiplier(), 3.0f);
}

TEST_F(GlobalConfigTest, AnAbsentListEmptiesItAndTheScalarsStillApply) {
  // Both configs are present but lack their list. A present config without its list has the list
  // emptied, while a config missing from the document altogether is left untouched, as the test
  // before last shows for the player config.
  const std::string document =
      "{" + Member(kSkills, R"({"MaxSkillLevel": "10"})") + ", " +
      Member(kPlayer, R"({"MaxPlayerLevel": "70", "AttributeStatChangeDivider": "3"})") + "}";
  EXPECT_TRUE(parser_->ImportGlobalConfig(std::string_view(document)).Ok());
  PlayerGlobalConfig& player = Config<PlayerGlobalConfig>();
  EXPECT_TRUE(player.ExpRequiredForLevels().empty());
  EXPECT_EQ(player.MaxPlayerLevel(), 70);
  EXPECT_FLOAT_EQ(player.AttributeStatChangeDivider(), 3.0f);
  EXPECT_TRUE(Config<SkillGlobalConfig>().SkillLevelPrices().empty());  // every skill is free
  // Each emptied list gives one error line, yet the import above was still Ok: a missing list is
  // reported but not counted as a format error.
  EXPECT_EQ(
      log_.Count(logging::Level::Error,
                 "Field: [ExpRequiredForLevels] was not found! Ensure that you want to delete this field. "
                 "If not check if you haven't rearranged class structure"),
      1u);
  EXPECT_EQ(log_.Count(logging::Level::Error, "Field: [SkillLevelPrices] was not found!"), 1u);
}

TEST_F(GlobalConfigTest, AMalformedValueFailsTheImportButEverythingElseApplies) {
  // The bad value "1.5", meant for a whole number, stands between two good ones and in the first
  // of three configs. That shows the read goes on both within a config and from one config to the
  // next.
  const std::string document =
      "{" +
      Member(kPlayer,
             R"({"MaxScaleMultipiler": "2", "XPBaseForPlayerKill": "1.5", "MaxPlayerLevel": "80"})") +
      ", " + Member(kEconomy, R"({"XpToPointsRatio": "6"})") + ", " +
      Member("Assets/CustomGameData/Resources/Configs/GameplayConfig",
             R"({"AutoAttackMode_Parsable": "2"})") +
      "}";
  PlayerGlobalConfig& player = Config<PlayerGlobalConfig>();
  // Kept to show that a failed conversion leaves the old value, not zero.
  const int xpBase = player.XPBaseForPlayerKill();
  // Declared outside the macro below so that the result can be checked after it.
  common::DocumentReadResult result;
  EXPECT_NO_THROW(result = parser_->ImportGlobalConfig(std::string_view(document)));
  EXPECT_FALSE(result.Ok());
  // Only the value that does not convert counts. The player config's missing level list is logged
  // but adds nothing here.
  EXPECT_EQ(result.formatErrors, 1);
  EXPECT_NE(result.firstError.find("XPBaseForPlayerKill"), std::string::npos);
  EXPECT_EQ(player.XPBaseForPlayerKill(), xpBase);
  EXPECT_FLOAT_EQ(player.MaxScaleMultipiler(), 2.0f);
  EXPECT_EQ(player.MaxPlayerLevel(), 80);
  EXPECT_FLOAT_EQ(Config<EconomyConfig>().XpToPointsRatio(), 6.0f);
  // The enum is given by its number as text, here "2".
  EXPECT_EQ(Config<GameplayConfig>().GetAutoAttackMode(), AutoAttackMode::ContinuousWithTargetSwitch);
}

TEST_F(GlobalConfigTest, ConverterElementsUpdateTheSlotWithTheirKey) {
  // The key names the currencies the slot must hold for the element to apply. The other members
  // are the new contents, and the source has a value but no name. Braces are doubled because fmt
  // reads single ones as placeholders.
  auto element = [](std::string_view result, std::string_view source, std::string_view newResult, int value) {
    return fmt::format(
        R"({{"Key": {{"ResultCurrency": {{"CurrencyName": "{}"}}, "SourceCurrency": {{"CurrencyName": "{}"}}}},)"
        R"( "ResultCurrency": {{"CurrencyName": "{}", "Value": "{}"}}, "SourceCurrency": {{"Value": 7}}}})",
        result, source, newResult, value);
  };
  struct Case {
    std::string elements;
    std::string name;
    int resultValue;
    int sourceValue;
  };
  // The slot starts as points 100 and gems 10. A matching key gives 300 and 7, and a reversed key
  // matches nothing. Of two matching elements the later wins, giving 400. In the last case the
  // first element renames points to coins, so the second key no longer fits and 300 stays.
  const std::vector<Case> cases = {
      {element("points", "gems", "points", 300), "points", 300, 7},
      {element("gems", "points", "points", 300), "points", 100, 10},
      {element("points", "gems", "points", 300) + ", " + element("points", "gems", "points", 400), "points",
       400, 7},
      {element("points", "gems", "coins", 300) + ", " + element("points", "gems", "points", 400), "coins",
       300, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elements);
    EconomyConfig& economy = Config<EconomyConfig>();
    // The config lives on between cases, so each one has to start from the same package.
    economy.SetConverterSlot1(CurrencyPackage{{"points", 100}, {"gems", 10}});
    const std::string document =
        "{" + Member(kEconomy, "{\"ConverterSlot1_Parsable\": [" + c.elements + "]}") + "}";
    EXPECT_TRUE(parser_->ImportGlobalConfig(std::string_view(document)).Ok());
    EXPECT_EQ(economy.ConverterSlot1().ResultCurrency().CurrencyName(), c.name);
    EXPECT_EQ(economy.ConverterSlot1().ResultCurrency().Value(), c.resultValue);
    // The elements carry no source name, so the name stays gems even when the value changes to 7.
    EXPECT_EQ(economy.ConverterSlot1().SourceCurrency().CurrencyName(), "gems");
    EXPECT_EQ(economy.ConverterSlot1().SourceCurrency().Value(), c.sourceValue);
  }
}

TEST_F(GlobalConfigTest, RecordsOfTheConfigAreUpdatedInPlace) {
  RaterConfig& rater = Config<RaterConfig>();
  // Kept to check that an import does not move the record, so a pointer to it stays usable.
  const GameplayRaterConditionConfig* gameplay = &rater.Gameplay;
  const std::string document =
      "{" +
      Member("Assets/CustomGameData/Resources/Configs/RaterConfig",
             R"({"Gameplay": {"MaxAloneTimeInHuntig": "15", "MinFps": "20", "DisplayTimesByQuality":
                 [{"MinQuality": "1", "MaxQuality": "2", "RaterTimes": [{"DisplayCount": "2", "Time": "60"}]}]}})") +
      "}";
  EXPECT_TRUE(parser_->ImportGlobalConfig(std::string_view(document)).Ok());
  EXPECT_EQ(&rater.Gameplay, gameplay);
  EXPECT_FLOAT_EQ(rater.Gameplay.MaxAloneTimeInHuntig, 15.0f);
  // A scalar missing from a record that is present keeps its value, here 120.
  EXPECT_FLOAT_EQ(rater.Gameplay.MinCurrentGameTime, 120.0f);
  EXPECT_EQ(rater.Gameplay.MinFps(), 20);
  // The sizes are asserted before indexing. Both the outer list and the one nested in it hold
  // exactly what the document gave.
  ASSERT_EQ(rater.Gameplay.DisplayTimesByQuality.size(), 1u);
  ASSERT_EQ(rater.Gameplay.DisplayTimesByQuality[0].RaterTimes.size(), 1u);
  EXPECT_EQ(rater.Gameplay.DisplayTimesByQuality[0].RaterTimes[0].Time, 60);
  // A missing record is logged like a missing list, and the import above was Ok all the same.
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Field: [Menu1stTime] was not found!"));
}

TEST_F(GlobalConfigTest, ExportWritesTheHeldConfigsInTableOrderAsText) {
  // Values set directly on the objects must appear in the export, which reads the configs at the
  // time of the call.
  Config<AdsConfig>().AdsEnabled = true;
  Config<cloud::DynamicCloudConfig>().SetSaveDelay(1.5f);
  const std::string exported = parser_->ExportGlobalConfig();
  EXPECT_TRUE(log_.Contains(logging::Level::Info, " WRITE CONFIG "));
  const text::JsonParseResult parsed = text::Json::Parse(exported);
  ASSERT_TRUE(parsed.Ok());
  // A path is exported only if the holder has its config and the registry knows the path, so the
  // expected list is filtered the same way. Its order comes from the table.
  std::vector<std::string_view> expected;
  for (std::string_view key : CloudDataParserGenerated::kGlobalConfigMembers)
    if (CloudDataParserGenerated::FindConfigObjectWithKey(key) && common::DocumentConfigRegistry::Find(key))
      expected.push_back(key);
  std::vector<std::string_view> members;
  for (const auto& [name, value] : parsed.value.Members()) members.push_back(name);
  EXPECT_EQ(members, expected);
  // Comparing the two lists would also pass if both were empty. This bound rules that out.
  EXPECT_GE(members.size(), 15u);
  // A config can be written as an empty object, so its path still appears in the document.
  EXPECT_EQ(parsed.value[CloudDataParserGenerated::kGlobalConfigMembers[14]], text::Json::Object());
  const text::Json& dynamic = parsed.value[CloudDataParserGenerated::kGlobalConfigMembers[10]];
  EXPECT_EQ(dynamic["SaveDelay"], text::Json::String("1.5"));
  EXPECT_EQ(parsed.value[CloudDataParserGenerated::kGlobalConfigMembers[12]]["AdsEnabled"],
            text::Json::String("True"));
  // Every scalar is a string.
  std::vector<const text::Json*> todo{&parsed.value};
  // Walks the tree with a stack of pointers into parsed, which outlives the loop. The order of the
  // visits does not matter, and any bare number, boolean or null fails.
  while (!todo.empty()) {
    const text::Json* value = todo.back();
    todo.pop_back();
    if (value->IsObject())
      for (const auto& member : value->Members()) todo.push_back(&member.second);
    else if (value->IsArray())
      for (const text::Json& element : value->Elements()) todo.push_back(&element);
    else
      EXPECT_TRUE(value->IsString()) << value->Dump();
  }

  // An empty list is written as [] and not left out. Left out, it would read back as a missing
  // list and log an error.
  Config<SkillGlobalConfig>().SetSkillLevelPrices({});
  const std::string withoutPrices = parser_->ExportGlobalConfig();
  EXPECT_NE(withoutPrices.find(R"("SkillLevelPrices":[])"), std::string::npos);
  ASSERT_TRUE(parser_->ImportGlobalConfig(std::string_view(withoutPrices)).Ok());
  // The parse results are temporaries that last until the call ends, so passing their value
  // members by reference works.
  ExpectSameDocument(text::Json::Parse(parser_->ExportGlobalConfig()).value,
                     text::Json::Parse(withoutPrices).value);
}

TEST_F(GlobalConfigTest, ShippedDocumentIsTheExportOfTheShippedConfigs) {
  std::ifstream file(std::string(ORV_DATA_DIR) + "/cloud/globalConfig.json");
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  // The file may end in line breaks, which the export does not write, so they are cut before the
  // exact comparison.
  std::string document = text.str();
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  // This has to come before the import. Afterwards it would only show that import and export
  // agree, not that the shipped configs hold what the document says.
  EXPECT_EQ(document, parser_->ExportGlobalConfig());
  // Started here so that only lines from the import below are searched.
  logging::Capture log;
  EXPECT_TRUE(parser_->ImportGlobalConfig(std::string_view(document)).Ok());
  EXPECT_FALSE(log.Contains(logging::Level::Error, "was not found!"));  // it holds every list
  ExpectSameDocument(text::Json::Parse(parser_->ExportGlobalConfig()).value,
                     text::Json::Parse(document).value);
}

TEST_F(GlobalConfigTest, TheRoomDifficultyPickUsesTheImportedRecords) {
  // The first config brings one enabled coop room for levels 1 to 99 and an empty pvp list. The
  // second turns coop on, and overrides the settings for "us" but names "eu" without any.
  const std::string document =
      "{" +
      Member(
          "Assets/CustomGameData/Resources/Configs/RoomDifficulty/RoomDifficultySetup",
          R"({"HuntingModeRoomDifficulties": [{"Id": "41", "IsEnabled": "True", "MinLevel": "1", "MaxLevel": "99",
                 "NpcPreset": "Meadow", "Weight": "2"}], "PvpModeRoomDifficulties": []})") +
      ", " +
      Member("Assets/CustomGameData/Resources/Configs/RoomDifficulty/RoomDifficultySetupsConfig",
             R"({"UseDefaultSetup": "True", "ModeSettings": {"Coop": "1", "Pvp": "0"},
                 "RegionOverrideSettings": [{"Region": "eu"}, {"Region": "us", "ModeSettings": {"Coop": 1}}]})") +
      "}";
  EXPECT_TRUE(parser_->ImportGlobalConfig(std::string_view(document)).Ok());
  RoomDifficultyManager* manager = RoomDifficultyManager::Instance();
  // Level 5 lies within 1 to 99 and the room is the only candidate, so the weighted pick can only
  // give 41.
  EXPECT_EQ(manager->PickRoomDifficultyForANewRoom(GameMode::coop, 5, "eu"), 41);
  EXPECT_EQ(manager->GetActiveRoomDifficulties(GameMode::coop, 5, "eu"), std::vector<int>{41});
  RoomDifficultySetupsConfig& setups = Config<RoomDifficultySetupsConfig>();
  EXPECT_EQ(setups.ModeSettings().Coop(), 1);
  ASSERT_EQ(setups.RegionOverrideSettings().size(), 2u);
  // An override without its settings keeps none, is logged, and the pick above ignored it.
  EXPECT_FALSE(setups.RegionOverrideSettings()[0].modeSettings.has_value());
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Field: [ModeSettings] was not found!"));
  ASSERT_TRUE(setups.RegionOverrideSettings()[1].modeSettings.has_value());
  EXPECT_EQ(setups.RegionOverrideSettings()[1].modeSettings->Coop(), 1);
  // The "eu" entry is written without a ModeSettings member, so reading the export back leaves it
  // absent again. For "us" the Pvp value the document left out is written as "0".
  const std::string exported = parser_->ExportGlobalConfig();
  EXPECT_NE(exported.find(R"([{"Region":"eu"},{"Region":"us","ModeSettings":{"Coop":"1","Pvp":"0"}}])"),
            std::string::npos);
}

// Replaces the text forms of player export and import, so the default save logic can be followed
// without a real save.
class RecordingParser : public CloudDataParserGenerated {
 public:
  std::string save = R"({"PlayerSave": 1})";
  // Holds owned copies, since the views passed in may not outlive the call.
  std::vector<std::string> imported;
  std::string ExportPlayerData() override { return save; }
  common::DocumentReadResult ImportPlayerData(std::string_view document) override {
    imported.emplace_back(document);
    return {};
  }
};
ENGINE_COMPONENT(RecordingParser);

TEST_F(GlobalConfigTest, RestoreDefaultPlayerSaveReadsTheCapturedDefaultBack) {
  auto* parser = engine::Object::Create("recording")->AddComponent<RecordingParser>();
  // Captures the export of this moment. Had the restore exported again, it would have passed
  // "changed" to the import, and the exact comparison also rules out a second import.
  parser->CreateDefaultPlayerSave();
  parser->save = "changed";
  parser->RestoreDefaultPlayerSave();
  EXPECT_EQ(parser->imported, std::vector<std::string>{R"({"PlayerSave": 1})"});
}

}  // namespace
}  // namespace orvane::gralmok
