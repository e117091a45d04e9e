// Choosing a room's difficulty: which list a mode uses, who may have which
// record, and the weighted pick.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/teams/RoomDifficultyManager.hpp"

namespace orvane::gralmok {
namespace {

// Builds an enabled record with inclusive level bounds. An empty region list leaves the record
// open to any region: record 1 of the fixture has none and is still offered for "eu".
RoomDifficulty Record(int id, int minLevel, int maxLevel, float weight = 1.0f,
                      std::vector<std::string> regions = {}) {
  RoomDifficulty d;
  d.id = id;
  d.isEnabled = true;
  d.minLevel = minLevel;
  d.maxLevel = maxLevel;
  d.weight = weight;
  d.availableRegions = std::move(regions);
  return d;
}

// A record listing these nine regions is kept for flagged players. They get it even for a region
// that is not in the list, such as "eu", and unflagged players don't get it even with an empty
// region.
const std::vector<std::string> kNineRegions{"a", "b", "c", "d", "e", "f", "g", "h", "i"};

class RoomDifficultyTest : public ::testing::Test {
 protected:
  RoomDifficultyTest() {
    setup_ = std::make_shared<RoomDifficultySetup>();
    // The level ranges of records 1 and 2 overlap from 8 to 10, so a level 9 player from "eu" fits
    // both, while level 45 lies above every range here.
    setup_->huntingModeRoomDifficulties = {Record(1, 1, 10), Record(2, 8, 40, 1.0f, {"eu", "us"}),
                                           Record(9, 1, 40, 1.0f, kNineRegions)};
    setup_->pvpModeRoomDifficulties = {Record(11, 1, 40)};
    config_ = std::make_shared<RoomDifficultySetupsConfig>();
    holder_ = std::make_shared<RoomDifficultySetupHolder>();
    GameConfigManager* configs = GameConfigManager::Instance();
    configs->Set(setup_);
    configs->Set(config_);
    configs->Set(holder_);
    manager_ = RoomDifficultyManager::Instance();
    // The check reads flagged_ at the time of each call, so a test can turn the same player from
    // unflagged to flagged between two picks without building the manager again.
    manager_->SetFlaggedCheck([this] { return flagged_; });
  }
  // Numbered sets whose records carry the ids given.
  static std::vector<engine::AssetRef<RoomDifficultySingleModeSetup>> Sets(std::initializer_list<int> ids) {
    std::vector<engine::AssetRef<RoomDifficultySingleModeSetup>> sets;
    for (int id : ids) {
      auto set = std::make_shared<RoomDifficultySingleModeSetup>();
      // Each set holds a single record open to levels 1 to 40, so the id that comes back tells
      // which set was chosen.
      set->roomDifficulties = {Record(id, 1, 40)};
      sets.emplace_back(set);
    }
    return sets;
  }
  int FirstIdOf(GameMode mode, std::string_view region) {
    const std::vector<RoomDifficulty>& list = manager_->GetRoomDifficultiesForMode(mode, region);
    // No record here uses -1, so it can stand for an empty list.
    return list.empty() ? -1 : list.front().id;
  }

  // The world must be declared before its scope, and both before the rest: members are built in
  // this order ahead of the constructor body, whose Instance() calls need a current world.
  engine::World world_;
  engine::World::Scope scope_{world_};
  std::shared_ptr<RoomDifficultySetup> setup_;
  std::shared_ptr<RoomDifficultySetupsConfig> config_;
  std::shared_ptr<RoomDifficultySetupHolder> holder_;
  RoomDifficultyManager* manager_ = nullptr;
  bool flagged_ = false;
};

TEST_F(RoomDifficultyTest, WeightsSplitTheDrawAndItsTopEndStaysWithTheLastEligible) {
  // At level 5 record 4 is out, which leaves weights 1, 0 and 3 with a total of 4. Draws from 0 up
  // to but not including 1 belong to record 1, and those from 1 up to 4 to record 3; record 2 has
  // an empty span.
  const std::vector<RoomDifficulty> list{Record(1, 1, 40, 1.0f), Record(2, 1, 40, 0.0f),
                                         Record(3, 1, 40, 3.0f), Record(4, 50, 60, 5.0f)};
  const struct {
    float draw;
    // A draw of exactly 1.0 already belongs to record 3. A draw of 4.0 equals the total and lies
    // past the last span, so it goes to the last eligible record, 3, and not to record 4 at the
    // end of the list.
    int id;
  } cases[] = {{0.0f, 1}, {0.99f, 1}, {1.0f, 3}, {3.99f, 3}, {4.0f, 3}};
  for (const auto& c : cases) EXPECT_EQ(manager_->PickAtDraw(list, 5, "", c.draw), c.id) << c.draw;

  std::map<int, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[manager_->PickWeighted(list, 5, "")];
  // Indexing the map adds a key for each id returned, so its size is the number of different ids
  // picked. It has to be read before picks[3] below, which could add a key itself.
  EXPECT_EQ(picks.size(), 2u) << "never the weightless or the out-of-level record";
  // Record 3 has 3 of the total weight of 4, hence 0.75. Over 4000 draws the standard deviation is
  // about 0.007, so a margin of 0.04 leaves plenty of room for chance.
  EXPECT_NEAR(picks[3] / 4000.0, 0.75, 0.04);
}

TEST_F(RoomDifficultyTest, WhoMayHaveWhichRecord) {
  const RoomDifficulty capped = Record(1, 3, 10);
  const RoomDifficulty regional = Record(2, 1, 40, 1.0f, {"eu", "us"});
  RoomDifficulty disabled = Record(3, 1, 40);
  disabled.isEnabled = false;
  RoomDifficulty reserved = Record(4, 50, 60, 1.0f, kNineRegions);
  reserved.isEnabled = false;
  // Both level bounds count as inside, an empty region passes a regional record, and region names
  // are compared with case. For a flagged player the reserved record is eligible although it is
  // disabled and level 5 lies outside 50 to 60.
  const struct {
    const RoomDifficulty& record;
    int level;
    const char* region;
    bool flagged;
    bool eligible;
  } cases[] = {
      {capped, 10, "", false, true},    {capped, 11, "", false, false},
      {capped, 3, "", false, true},     {capped, 2, "", false, false},
      {regional, 5, "eu", false, true}, {regional, 5, "asia", false, false},
      {regional, 5, "", false, true},   {regional, 5, "EU", false, false},
      {disabled, 5, "", false, false},  {reserved, 55, "a", false, false},
      {reserved, 5, "", true, true},    {capped, 5, "", true, false},
  };
  for (const auto& c : cases) {
    flagged_ = c.flagged;
    // A record is eligible when both checks pass; the table does not tell which of the two turned
    // a record down.
    const bool eligible =
        manager_->IsEligibleForLevel(c.record, c.level) && manager_->IsEligibleForRegion(c.record, c.region);
    EXPECT_EQ(eligible, c.eligible) << "record " << c.record.id << " level " << c.level << " region '"
                                    << c.region << "' flagged " << c.flagged;
  }
}

TEST_F(RoomDifficultyTest, FlaggedAndUnflaggedPlayersNeverShareARecord) {
  EXPECT_EQ(manager_->GetActiveRoomDifficulties(GameMode::coop, 9, "eu"), (std::vector<int>{1, 2}));
  // The mode none has no list to draw from, so the active list is empty and the pick gives -1.
  EXPECT_EQ(manager_->GetActiveRoomDifficulties(GameMode::none, 9, "eu"), std::vector<int>());
  EXPECT_EQ(manager_->PickRoomDifficultyForANewRoom(GameMode::none, 9, "eu"), -1);
  flagged_ = true;
  EXPECT_EQ(manager_->GetActiveRoomDifficulties(GameMode::coop, 9, "eu"), (std::vector<int>{9}));
  // Picks are random, so they are repeated to give a wrong record a chance to show up.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(manager_->PickRoomDifficultyForANewRoom(GameMode::coop, 9, "eu"), 9);
  // Nothing eligible: the fallback keeps to the player's own kind, and says so.
  flagged_ = false;
  logging::Capture capture;
  // Level 45 is above both ranges and "asia" is not in the list of record 2, so nothing fits. The
  // fallback then drops level and region but still leaves out record 9.
  for (int i = 0; i < 50; ++i) {
    const int id = manager_->PickRoomDifficultyForANewRoom(GameMode::coop, 45, "asia");
    ASSERT_TRUE(id == 1 || id == 2) << id;
  }
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "no room difficulty suits level 45"));
  // The setup is changed in place and the next pick sees it without another Set. With just the
  // reserved record left, even the fallback has nothing for an unflagged player.
  setup_->huntingModeRoomDifficulties = {Record(9, 1, 40, 1.0f, kNineRegions)};
  EXPECT_EQ(manager_->PickRoomDifficultyForANewRoom(GameMode::coop, 5, ""), -1);
  // Record 3 has the only positive weight but starts at level 50, so it must not win over the two
  // eligible records whose weights add up to 0.
  setup_->huntingModeRoomDifficulties = {Record(1, 1, 40, 0.0f), Record(2, 1, 40, 0.0f), Record(3, 50, 60)};
  for (int i = 0; i < 50; ++i) {
    const int id = manager_->PickRoomDifficultyForANewRoom(GameMode::coop, 5, "");
    ASSERT_TRUE(id == 1 || id == 2) << "all weights 0: one of the eligible, got " << id;
  }
}

TEST_F(RoomDifficultyTest, NumberedSetsFollowTheModeSettingsAndTheLastOverrideOfTheRegion) {
  config_->useDefaultSetup = false;
  holder_->coopRoomDifficultySetups = Sets({100, 101, 102});
  holder_->pvpRoomDifficultySetups = Sets({200, 201});
  // These numbers are indexes into the holder's lists, coop first and then pvp: coop starts with
  // set 100 and pvp with set 201.
  config_->modeSettings = {0, 1};
  RoomDifficultyPerRegion first{"eu", RoomDifficultyModeSettings{1, 0}};
  RoomDifficultyPerRegion second{"eu", RoomDifficultyModeSettings{2, 0}};
  RoomDifficultyPerRegion bare{"eu", std::nullopt};
  // Three overrides name "eu". The last one that has mode settings wins, which is second; bare is
  // passed over with a warning.
  config_->regionOverrideSettings = {first, second, bare, {"us", RoomDifficultyModeSettings{1, 1}}};
  logging::Capture capture;
  const struct {
    GameMode mode;
    const char* region;
    int coopSet;
    // A number past the end takes the last set, so 5 gives 102, and a negative one takes the
    // first, 100. The mode none reads the pvp sets: for "eu" the override's 0 gives 200 where the
    // general setting of 1 would give 201.
    int id;
  } cases[] = {{GameMode::coop, "eu", 5, 102},    {GameMode::coop, "us", 0, 101},
               {GameMode::coop, "", 0, 100},      {GameMode::coop, "asia", 5, 102},
               {GameMode::coop, "asia", -1, 100}, {GameMode::pvp, "asia", 0, 201},
               {GameMode::none, "eu", 0, 200}};
  for (const auto& c : cases) {
    config_->modeSettings.coop = c.coopSet;
    EXPECT_EQ(FirstIdOf(c.mode, c.region), c.id)
        << static_cast<int>(c.mode) << " " << c.region << " " << c.coopSet;
  }
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "override for region 'eu' has no mode settings"));
  EXPECT_EQ(manager_->PickRoomDifficultyForANewRoom(GameMode::pvp, 5, "us"), 201);

  holder_->coopRoomDifficultySetups.clear();
  EXPECT_TRUE(manager_->GetRoomDifficultiesForMode(GameMode::coop, "eu").empty());
  EXPECT_EQ(manager_->PickRoomDifficultyForANewRoom(GameMode::coop, 5, "eu"), -1);
  EXPECT_EQ(manager_->GetActiveRoomDifficulties(GameMode::coop, 5, "eu"), std::vector<int>());
  // The three calls above all meet the empty list, yet the error is logged once and not per call.
  EXPECT_EQ(capture.Count(logging::Level::Error, "no numbered coop difficulty set"), 1u);
}

TEST_F(RoomDifficultyTest, TheShippedConfigurationOffersEveryLevelFromOneToFortyADifficulty) {
  GameConfigManager* configs = GameConfigManager::Instance();
  // With the fixture's objects taken out, Get is expected to supply the shipped configuration. It
  // returns the object the manager reads, so the switch set in the loop below takes effect.
  configs->Set<RoomDifficultySetup>(nullptr);
  configs->Set<RoomDifficultySetupsConfig>(nullptr);
  configs->Set<RoomDifficultySetupHolder>(nullptr);
  for (bool useDefault : {true, false}) {
    configs->Get<RoomDifficultySetupsConfig>().useDefaultSetup = useDefault;
    for (GameMode mode : {GameMode::coop, GameMode::pvp})
      for (int level = 1; level <= 40; ++level)
        EXPECT_FALSE(manager_->GetActiveRoomDifficulties(mode, level, "eu").empty())
            << "mode " << static_cast<int>(mode) << " level " << level << " default " << useDefault;
    EXPECT_EQ(configs->Get<RoomDifficultySetupHolder>().coopRoomDifficultySetups.size(), 2u);
    EXPECT_EQ(configs->Get<RoomDifficultySetupHolder>().pvpRoomDifficultySetups.size(), 2u);
  }
}

}  // namespace
}  // namespace orvane::gralmok
