/*
 * Runs player save documents through the parser and compares the save holder's records, the log
 * and the exported text. A save sits under the member "PlayerSave", and its records are written
 * into the copy the data holder keeps. Elements of keyed lists are matched by their "Key" and
 * merged, while plain lists are rebuilt. An export stamps a new creation time, so most text
 * comparisons blank that value first. Tests that need a known start reset the records before they
 * import.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/SaveCreationClock.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"
#include "text/Json.hpp"

namespace orvane::gralmok {
namespace {

// The whole line is kept so that a count matches it exactly. The brackets stop a short field name
// from matching inside a longer one.
constexpr const char* kMissingLine =
    "Field: [{}] was not found! Ensure that you want to delete this field. If not check if you haven't "
    "rearranged class structure";

std::string MissingLine(std::string_view field) { return fmt::format(fmt::runtime(kMissingLine), field); }

// Blanks only the value, so "SaveCreationTime":"42" becomes "SaveCreationTime":"". The pattern has
// no space after the colon, so it fits the compact text that export and Dump write, and text
// without the member comes back unchanged.
std::string WithoutCreationTime(std::string document) {
  constexpr std::string_view kMember = R"("SaveCreationTime":")";
  const std::size_t at = document.find(kMember);
  if (at == std::string::npos) return document;
  const std::size_t from = at + kMember.size();
  // The search starts behind the opening quote and finds the closing one, so their distance is the
  // length of the value.
  return document.erase(from, document.find('"', from) - from);
}

std::string FullSample() {
  std::ifstream file(std::string(ORV_DATA_DIR) + "/../tests/orvane/game/config/FullPlayerSave.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The shipped data holder's save copy and a parser on it.
class PlayerSaveDocumentTest : public ::testing::Test {
 protected:
  PlayerSaveHolder& Save() {
    // This is the live copy that imports write to and exports read from, so tests can prepare it
    // and check it directly.
    PlayerSaveHolder* save = common::CommonDataHolder::Instance()->GetSave<PlayerSaveHolder>().get();
    EXPECT_NE(save, nullptr);
    return *save;
  }
  // Every record as a new holder has it, so a read shows only what it brings.
  void EmptySave() {
    // The creation time and its time zone are not reset here, only the eleven records.
    PlayerSaveHolder& save = Save();
    save.currencyStorage = {};
    save.networkSetup = {};
    save.playerProgress = {};
    save.skillUsageStatistics = {};
    save.latestGamesHistory = {};
    save.raterStats = {};
    save.appliedTests = {};
    save.appStatistics = {};
    save.purchaseData = {};
    save.gameStatistics = {};
    save.inhouseAdsDisplayStatistics = {};
  }
  // Takes just the inner object and wraps it as the "PlayerSave" member before using the text
  // entry.
  common::DocumentReadResult Import(const std::string& playerSave) {
    return parser_->ImportPlayerData(std::string_view(R"({"PlayerSave": )" + playerSave + "}"));
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  CloudDataParserGenerated* parser_ =
      engine::Object::Create("parser")->AddComponent<CloudDataParserGenerated>();
  logging::Capture log_;
};

TEST_F(PlayerSaveDocumentTest, AFullSaveComesBackAsTheSameTextButItsCreationTime) {
  // Without this, items of the shipped save would stay in the keyed lists and appear in the export
  // beside the sample's.
  EmptySave();
  const std::string sample = FullSample();
  const text::JsonParseResult parsed = text::Json::Parse(sample);
  ASSERT_TRUE(parsed.Ok());
  const common::DocumentReadResult result = parser_->ImportPlayerData(std::string_view(sample));
  EXPECT_TRUE(result.Ok()) << result.firstError;

  const std::string exported = parser_->ExportPlayerData();
  // The sample is parsed and dumped again to drop its layout, so the texts match only if members,
  // order and string form agree. The statistic checked next is 2^53 + 1, which a double would
  // round to 9007199254740992.
  EXPECT_EQ(WithoutCreationTime(exported), WithoutCreationTime(parsed.value.Dump()));
  // Beyond 32 bits, and beyond what a double holds exactly.
  EXPECT_EQ(Save().AppStatistics().Statistics[0].StatValue, 9007199254740993);
  // Games a millisecond apart keep their own keys.
  ASSERT_EQ(Save().LatestGamesHistory().LatestGames.size(), 3u);
  // Keys in whole seconds would give this game and one starting at 1700000000000 the same key,
  // 1700000000.
  EXPECT_EQ(Save().LatestGamesHistory().LatestGames[1].DiriziKey(), 1700000000001);

  // Reading its own text again finds every keyed item and duplicates none.
  EXPECT_TRUE(parser_->ImportPlayerData(std::string_view(exported)).Ok());
  // The save is not emptied between the two reads, so an item that failed to match its own key
  // would be added a second time and change the text.
  EXPECT_EQ(WithoutCreationTime(parser_->ExportPlayerData()), WithoutCreationTime(exported));
}

TEST_F(PlayerSaveDocumentTest, DocumentsThatChangeLittleOrNothing) {
  struct Case {
    std::string document;
    bool parsed;
    int formatErrors;
    // Each of these lines must be logged exactly once, and none of those in absent at all.
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  };
  const std::vector<std::string> records = {"CurrencyStorage",
                                            "NetworkSetup",
                                            "PlayerProgress_Parsable",
                                            "SkillUsageStatistics",
                                            "LatestGamesHistory",
                                            "RaterStats",
                                            "AppliedTests",
                                            "AppStatistics",
                                            "PurchaseData",
                                            "GameStatistics",
                                            "InhouseAdsDisplayStatistics"};
  std::vector<std::string> missingRecords;
  for (const std::string& record : records) missingRecords.push_back(MissingLine(record));
  // Text that does not parse never reaches the tree entry, so its line must be absent. Without a
  // "PlayerSave" member nothing is read and nothing reported. An empty save reports all eleven
  // records but not the creation time, and a save that is an array counts as one format error
  // though the text parsed.
  const std::vector<Case> cases = {
      {"{", false, 0, {" READ SAVE [With Mapper] ", "Invalid json: {"}, {" READ SAVE [Without Mapper] "}},
      {"{}", true, 0, {" READ SAVE [With Mapper] "}, {"was not found!"}},
      {R"({"Other": 1})", true, 0, {}, {"was not found!"}},
      {R"({"PlayerSave": {}})", true, 0, missingRecords, {MissingLine("SaveCreationTime")}},
      {R"({"PlayerSave": [1]})", true, 1, {"the save must be a JSON object"}, {"was not found!"}},
  };
  const std::string before = WithoutCreationTime(parser_->ExportPlayerData());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // The counts below are for one document, so the lines of the previous case have to go first.
    log_.Clear();
    const common::DocumentReadResult result = parser_->ImportPlayerData(std::string_view(c.document));
    EXPECT_EQ(result.parsed, c.parsed);
    EXPECT_EQ(result.formatErrors, c.formatErrors);
    for (const std::string& line : c.lines) EXPECT_EQ(log_.Count(line), 1u) << line;
    for (const std::string& line : c.absent) EXPECT_FALSE(log_.Contains(line)) << line;
    // A record missing from the save is reported but keeps its contents, unlike a list missing
    // from a record, which is emptied.
    EXPECT_EQ(WithoutCreationTime(parser_->ExportPlayerData()), before);
  }
  // A null tree reads nothing.
  log_.Clear();
  EXPECT_TRUE(parser_->ImportPlayerData(text::Json()).Ok());
  EXPECT_TRUE(log_.Contains(" READ SAVE [Without Mapper] "));
  EXPECT_EQ(WithoutCreationTime(parser_->ExportPlayerData()), before);
}

TEST_F(PlayerSaveDocumentTest, AValueThatDoesNotConvertKeepsItsFieldAndTheReadGoesOn) {
  EmptySave();
  // Three values do not convert: "Pause" where the number of a quit reason is expected, and "1.5"
  // and "1e3" for whole numbers. Each has readable values near it, and records follow that must
  // still be read.
  const common::DocumentReadResult result = Import(
      R"({"NetworkSetup": {"SelectedRegion": "us"},
          "LatestGamesHistory": {"LatestGames": [{"Mode_Parsable": "7", "ReasonQuit_Parsable": "Pause"}]},
          "RaterStats": {"DisplayCount": "1.5", "ClickedCount": 4},
          "AppStatistics": {"Statistics": [{"Key": {"StatName": "a"}, "StatName": "a", "StatValue": "1e3"}]},
          "GameStatistics": {"OuterStatisticsHolders": []}})");
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.formatErrors, 3);
  // The first error comes from the game history, which is read before the rater and app
  // statistics.
  EXPECT_NE(result.firstError.find("ReasonQuit_Parsable"), std::string::npos);
  EXPECT_EQ(Save().GetNetworkSetup().SelectedRegion, "us");
  ASSERT_EQ(Save().LatestGamesHistory().LatestGames.size(), 1u);
  EXPECT_EQ(Save().LatestGamesHistory().LatestGames[0].Mode_Parsable(), 7);
  // This is the value a new entry starts with, not a result of reading the text "Pause", which was
  // one of the three errors.
  EXPECT_EQ(Save().LatestGamesHistory().LatestGames[0].ReasonQuit, QuitReason::Pause);
  EXPECT_EQ(Save().RaterStats().DisplayCount, 0);
  // The member after the bad one in the same record is still applied.
  EXPECT_EQ(Save().RaterStats().ClickedCount, 4);
  // The element is added although its value failed, and its count stays at 0.
  ASSERT_EQ(Save().AppStatistics().Statistics.size(), 1u);
  EXPECT_EQ(Save().AppStatistics().Statistics[0].StatValue, 0);
}

TEST_F(PlayerSaveDocumentTest, GamesMatchByTheirStartInLocalMilliseconds) {
  EmptySave();
  // A reference to the list itself, so it still holds after an import adds elements. The games are
  // indexed anew each time.
  std::vector<GameHistoryEntry>& games = Save().LatestGamesHistory().LatestGames;
  games.resize(2);
  // The key is the start in milliseconds plus the time zone: 1000 + 2 * 3600000.
  games[0].TimeStarted = common::SerializedDateTime(1000, 2.0f);  // key 7201000
  games[1].TimeStarted = common::SerializedDateTime(2000, 0.0f);
  EXPECT_TRUE(Import(R"({"LatestGamesHistory": {"LatestGames": [
      {"Key": {"DiriziKey": 7201000}, "DiriziKey": "5", "NpcKills": "9"},
      {"Key": {"DiriziKey": 2000}, "TimeStarted": {"MillisecondsSince1970": "3000", "TimeZone": "0"}},
      {"Key": {"DiriziKey": 2000}, "NpcKills": "4"}]}})")
                  .Ok());
  // Elements apply in document order. The first finds key 7201000, the second finds 2000 and moves
  // that game to 3000, and the third looks for 2000 again, finds nothing and is added.
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].NpcKills, 9);
  EXPECT_EQ(games[0].DiriziKey(), 7201000) << "the element's own key member has no effect";
  EXPECT_EQ(games[1].DiriziKey(), 3000) << "reading a start time moves the key";
  EXPECT_EQ(games[2].NpcKills, 4) << "the old key names no game any more";

  // A key that is no whole number names no game; it is skipped and reported.
  const common::DocumentReadResult bad =
      Import(R"({"LatestGamesHistory": {"LatestGames": [{"Key": {"DiriziKey": "soon"}, "NpcKills": "1"}]}})");
  EXPECT_EQ(bad.formatErrors, 1);
  EXPECT_EQ(games.size(), 3u);
}

// A statistic whose "Key" and "StatName" disagree: the list never ends with
// two records of one name, and the text it exports reads back unchanged.
TEST_F(PlayerSaveDocumentTest, AStatisticWhoseKeyIsNotItsNameNeverDuplicatesOne) {
  struct Case {
    const char* elements;
    // Name and value of each record in list order, so a misplaced record fails as well. In the
    // first case below the key q is unknown but the name b exists, so b goes from 2 to 7 and no q
    // appears.
    std::vector<std::pair<std::string, std::int64_t>> statistics;
  };
  // The list starts as a:1, b:2.
  const std::vector<Case> cases = {
      // a new key whose name is one the list has: that record is updated
      {R"([{"Key": {"StatName": "q"}, "StatName": "b", "StatValue": "7"}])", {{"a", 1}, {"b", 7}}},
      // a record renamed to a name the list has: that one is updated, the first stays
      {R"([{"Key": {"StatName": "b"}, "StatName": "a", "StatValue": "9"}])", {{"a", 9}, {"b", 2}}},
      // renamed to a free name, then the new name found again
      {R"([{"Key": {"StatName": "b"}, "StatName": "z", "StatValue": "5"},
           {"Key": {"StatName": "z"}, "StatValue": "6"}])",
       {{"a", 1}, {"z", 6}}},
      // two new keys giving themselves one name land on one record
      {R"([{"Key": {"StatName": "p"}, "StatName": "n", "StatValue": "3"},
           {"Key": {"StatName": "q"}, "StatName": "n", "StatValue": "4"}])",
       {{"a", 1}, {"b", 2}, {"n", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elements);
    // Clears what the previous case and its second import left before the two starting records are
    // set.
    EmptySave();
    Save().AppStatistics().Statistics = {{"a", 1}, {"b", 2}};
    // The doubled braces come out as single ones, giving {"AppStatistics": {"Statistics": ...}}
    // around the elements.
    EXPECT_TRUE(Import(fmt::format(R"({{"AppStatistics": {{"Statistics": {}}}}})", c.elements)).Ok());
    std::vector<std::pair<std::string, std::int64_t>> got;
    for (const common::Statistic& s : Save().AppStatistics().Statistics)
      got.emplace_back(s.StatName, s.StatValue);
    EXPECT_EQ(got, c.statistics);
    // In the export each key is written from the record's present name, so this second read finds
    // every record by key.
    const std::string exported = parser_->ExportPlayerData();
    EXPECT_TRUE(parser_->ImportPlayerData(std::string_view(exported)).Ok());
    EXPECT_EQ(WithoutCreationTime(parser_->ExportPlayerData()), WithoutCreationTime(exported))
        << "export(import(x)) is stable";
  }
}

TEST_F(PlayerSaveDocumentTest, MoneyPoolsAreKeyedByTheirFirstCurrency) {
  EmptySave();
  std::vector<common::RealMoneyPool>& pools = Save().PurchaseData().RealMoneyStorage().MoneyPools();
  // The second pool has no currency to take its identifier from and goes by "Unknown".
  pools = {common::RealMoneyPool(common::Currency("gems", 5), 1.0f), common::RealMoneyPool()};
  const std::string exported = parser_->ExportPlayerData();
  EXPECT_NE(exported.find(R"({"Key":{"UniqueID":"Unknown"},"UniqueID":"Unknown","Currency_Parsable":[],)"),
            std::string::npos);
  EXPECT_TRUE(Import(R"({"PurchaseData": {"RealMoneyStorage": {"MoneyPools": [
      {"Key": {"UniqueID": "gems"}, "UniqueID": "other",
       "Currency_Parsable": [{"CurrencyName": "points", "Value": "7"}], "RealMoney": "2.5"},
      {"Key": {"UniqueID": "Unknown"}, "RealMoney": "3"}]}}})")
                  .Ok());
  ASSERT_EQ(pools.size(), 2u);
  // The key "gems" found the pool, the element's own "UniqueID" of "other" had no effect, and the
  // rebuilt currency list now starts with points.
  EXPECT_EQ(pools[0].UniqueID(), "points");
  EXPECT_FLOAT_EQ(pools[0].RealMoney(), 2.5f);
  EXPECT_EQ(pools[1].UniqueID(), "Unknown");
  EXPECT_FLOAT_EQ(pools[1].RealMoney(), 3.0f);
  // Only the second element lacks its currency list, so there is one line, and the element's money
  // is applied all the same.
  EXPECT_EQ(log_.Count(MissingLine("Currency_Parsable")), 1u);
}

TEST_F(PlayerSaveDocumentTest, MergedListsKeepWhatTheDocumentLacksAndReplacedListsAreRebuilt) {
  EmptySave();
  common::PurchaseHistoryEntry entry;
  entry.uniqueID = "u1";
  // One gems entry with value 1, so a rebuilt list can be told from a merged one further down.
  entry.receivedCurrencies = {common::Currency("gems", 1)};
  Save().PurchaseData().PurchaseHistory() = {entry};
  // Stat adds the record when it is not there yet. Without further arguments it lands under outer
  // "total" and inner "total", the place the document below addresses.
  Save().GameStatistics().Stat("appLaunchCount").StatValue = 1;
  Save().GameStatistics().Stat("appActivationCount").StatValue = 2;
  Save().GameStatistics().Stat("kills", "total", "pvp").StatValue = 3;
  // One holder is put in so that the emptying checked later has something to remove.
  Save().InhouseAdsDisplayStatistics().OuterStatisticsHolders.resize(1);

  EXPECT_TRUE(Import(R"({
      "PurchaseData": {"PurchaseHistory": [{"Key": {"UniqueID": "u1"},
          "ReceivedCurrencies": [{"CurrencyName": "points", "Value": "5"}, {"CurrencyName": "gems", "Value": "6"}]}]},
      "GameStatistics": {"OuterStatisticsHolders": [{"Key": {"Type": "total"}, "Type": "total", "InnerStatistics": [
          {"Key": {"Type": "total"}, "Type": "total", "Statistics": [
              {"Key": {"StatName": "appLaunchCount"}, "StatName": "appLaunchCount", "StatValue": "7"}]}]},
          {"Key": {"Type": "new"}, "Type": "new"}]},
      "InhouseAdsDisplayStatistics": {}})")
                  .Ok());
  ASSERT_EQ(Save().PurchaseData().PurchaseHistory().size(), 1u);
  const std::vector<common::Currency>& received =
      Save().PurchaseData().PurchaseHistory()[0].receivedCurrencies;
  // The list follows the document: points first, then gems with 6. Merging into the old list would
  // have left gems in front.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].CurrencyName(), "points");
  EXPECT_EQ(received[1].Value(), 6);
  common::GameplayStatistics& statistics = Save().GameStatistics();
  EXPECT_EQ(statistics.Stat("appLaunchCount").StatValue, 7);
  // The document names neither this counter nor the pvp group, and both survive because keyed
  // lists are merged at every level.
  EXPECT_EQ(statistics.Stat("appActivationCount").StatValue, 2);
  EXPECT_EQ(statistics.Stat("kills", "total", "pvp").StatValue, 3);
  ASSERT_EQ(statistics.OuterStatisticsHolders.size(), 2u);
  EXPECT_TRUE(statistics.OuterStatisticsHolders[1].InnerStatistics.empty());
  // Only the added holder "new" came without this list. The lines below show an absent outer list
  // being emptied, while the one in the game statistics was present and merged.
  EXPECT_EQ(log_.Count(MissingLine("InnerStatistics")), 1u);
  EXPECT_TRUE(Save().InhouseAdsDisplayStatistics().OuterStatisticsHolders.empty());
  EXPECT_EQ(log_.Count(MissingLine("OuterStatisticsHolders")), 1u);

  // The same entry without its currencies keeps none.
  EXPECT_TRUE(Import(R"({"PurchaseData": {"PurchaseHistory": [{"Key": {"UniqueID": "u1"}}]}})").Ok());
  EXPECT_TRUE(Save().PurchaseData().PurchaseHistory()[0].receivedCurrencies.empty());
  // The first import had the currencies, so the single line comes from the second.
  EXPECT_EQ(log_.Count(MissingLine("ReceivedCurrencies")), 1u);
}

TEST_F(PlayerSaveDocumentTest, WritingStampsTheCreationTimeFromTheWorldsClock) {
  common::DateTime now = common::DateTimeHelper::MakeDateTime(2026, 12, 30, 12, 0, 0);
  // The clock captures now by reference, so changing the variable later moves the clock without
  // registering it again.
  world_.EmplaceService<common::SaveCreationClock>().source = [&now] { return now; };
  Save().saveCreationTime.SetTimeZone(1.0f);
  // The clock gives local time. With a time zone of 1 the stored value is this number less
  // 3600000, one hour in milliseconds.
  const std::int64_t local = common::DateTimeHelper::getMillisecondsSince1970FromDateTime(now);

  const std::string first = parser_->ExportPlayerData();
  EXPECT_NE(first.find(fmt::format(R"("SaveCreationTime":"{}")", local - 3600000)), std::string::npos);
  EXPECT_EQ(Save().SaveCreationDate().MillisecondsSince1970(), local - 3600000) << "the holder keeps it";
  now += std::chrono::milliseconds(5);
  // Five milliseconds later the offset from the first local time is 3600000 - 5 = 3599995, so each
  // export takes a new stamp.
  EXPECT_NE(parser_->ExportPlayerData().find(fmt::format(R"("SaveCreationTime":"{}")", local - 3599995)),
            std::string::npos);

  // Reading takes the document's milliseconds and keeps the time zone.
  EXPECT_TRUE(Import(R"({"SaveCreationTime": "42"})").Ok());
  EXPECT_EQ(Save().SaveCreationDate(), common::SerializedDateTime(42, 1.0f));
}

TEST_F(PlayerSaveDocumentTest, TheDefaultSaveIsTheShippedTemplateAndRestoresOverChanges) {
  parser_->CreateDefaultPlayerSave();
  EXPECT_TRUE(log_.Contains(" WRITE SAVE "));
  const std::string shipped = WithoutCreationTime(parser_->defaultPlayerSaveJson);
  // Kept from the shipped save to check that the restore brings back a plain value.
  const std::string region = Save().networkSetup.SelectedRegion;
  Save().networkSetup.SelectedRegion = "changed";
  // Adds a counter that the captured default does not have, to see what the restore does with it.
  Save().GameStatistics().Stat("extra").StatValue = 1;
  // Cleared so that the line checked below can only come from the restore.
  log_.Clear();
  parser_->RestoreDefaultPlayerSave();
  EXPECT_TRUE(log_.Contains(" READ SAVE [With Mapper] "));
  EXPECT_EQ(Save().GetNetworkSetup().SelectedRegion, region);
  const std::string restored = WithoutCreationTime(parser_->ExportPlayerData());
  EXPECT_NE(restored, shipped) << "a counter the default lacks stays, as keyed lists merge";
  // The added counter is the last statistic of the first group. Once it is gone the text equals
  // the default again, so nothing else was left over.
  Save().GameStatistics().OuterStatisticsHolders.front().InnerStatistics.front().Statistics.pop_back();
  EXPECT_EQ(WithoutCreationTime(parser_->ExportPlayerData()), shipped);
}

}  // namespace
}  // namespace orvane::gralmok
