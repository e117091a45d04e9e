// The saved game history and the recorder of the game in progress.
#include <gtest/gtest.h>

#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/application/FpsCounter.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/analytics/GameHistoryController.hpp"
#include "orvane/game/analytics/RecentQuitCheck.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/network/PingChecker.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"

namespace orvane::gralmok {
namespace {

using T = ActionHistoryEntry::HistoryActionType;

// Builds a record that starts at the given milliseconds with a time zone of 0. The zone adds
// nothing to the key then, so Started(9000) has the key 9000 and tests can find records by their
// start.
GameHistoryEntry Started(std::int64_t ms, float duration = 0.0f, int xp = 0) {
  GameHistoryEntry entry;
  entry.TimeStarted = common::SerializedDateTime(ms, 0.0f);
  entry.Duration = duration;
  entry.XpReceived = xp;
  return entry;
}

TEST(GameHistoryEntryTest, NewRecordsAndDerivedValues) {
  GameHistoryEntry entry;
  EXPECT_EQ(entry.MapName, "GreenHills");
  // This is the reason a record holds until something sets another one.
  EXPECT_EQ(entry.ReasonQuit, QuitReason::Pause);
  EXPECT_EQ(entry.MaxPlayersCount, 1);
  EXPECT_FLOAT_EQ(entry.AvgPlayersCount, 1.0f);
  EXPECT_EQ(entry.PlayersWhenLeft, 1);
  EXPECT_FLOAT_EQ(entry.KillDeathRatio(), 1.0f) << "no kills and no deaths";
  entry.XpReceived = 50;
  EXPECT_FLOAT_EQ(entry.XpPerSecond(), 5.0f) << "no duration divides by 10";
  entry.Duration = 25.0f;
  EXPECT_FLOAT_EQ(entry.XpPerSecond(), 2.0f);
  entry.PlayerKills = 3;
  entry.DeathsByNpc = 1;
  // Both ratios in this test fit (kills + 1) / (deaths + 1): 3 kills and 1 death give 4 / 2 = 2,
  // and none of either gives 1 / 1 = 1.
  EXPECT_FLOAT_EQ(entry.KillDeathRatio(), 2.0f);

  entry.TimeStarted = common::SerializedDateTime(1'000'000, 2.0f);
  entry.Duration = 12.3456f;
  // 12.3456 s is 12,345.6 ms, and the fraction is cut off, not rounded: 1,000,000 + 12,345 =
  // 1,012,345.
  EXPECT_EQ(entry.TimeFinished().MillisecondsSince1970(), 1'012'345);
  EXPECT_FLOAT_EQ(entry.TimeFinished().TimeZone(), 2.0f);
  EXPECT_EQ(entry.TimeFinished(), entry.TimeCompleted());
  // The key is the start shifted by the time zone in hours, here 1,000,000 + 7,200,000 =
  // 8,200,000, so it differs from the plain start time whenever the zone is not 0.
  EXPECT_EQ(entry.DiriziKey(), 1'000'000 + 2 * 3'600'000);
}

TEST(GameHistoryTest, LimitsSortingAndAverages) {
  struct Case {
    int limit;
    std::size_t kept;
  };
  // Each case adds a sixth game to five. A limit of 5 drops one, a limit of 1 leaves just the new
  // game, and 0 or a negative limit means no limit, so all 6 stay.
  for (const Case& c : {Case{5, 5u}, Case{0, 6u}, Case{-1, 6u}, Case{1, 1u}}) {
    GameHistory history;
    // The starts are out of order on purpose: dropping whatever stands first would remove 5000,
    // while the expected front of 2000 needs 1000 to go.
    for (std::int64_t i : {5, 1, 4, 2, 3}) history.LatestGames.push_back(Started(i * 1000));
    history.AddGame(Started(9000), c.limit);
    ASSERT_EQ(history.LatestGames.size(), c.kept) << c.limit;
    EXPECT_EQ(history.LatestGame()->DiriziKey(), 9000) << c.limit;
    if (c.limit == 5) {
      EXPECT_EQ(history.LatestGames.front().DiriziKey(), 2000) << "the oldest went";
    }
  }

  GameHistory empty;
  EXPECT_EQ(empty.LatestGame(), nullptr);
  EXPECT_EQ(empty.EntryCount(), 0);
  empty.LatestGames.push_back(Started(1, 10.0f, 100));
  EXPECT_FLOAT_EQ(empty.AverageXpPerSecond(true), 0.0f) << "the oldest record is not counted";
  empty.LatestGames.push_back(Started(2, 10.0f, 30));
  empty.LatestGames.push_back(Started(3, 20.0f, 60));
  // The oldest record's 100 XP in 10 s would pull the average up. The two that count earn 30 / 10
  // and 60 / 20, both 3 per second.
  EXPECT_FLOAT_EQ(empty.AverageXpPerSecond(true), 3.0f);
}

// Drives the recorder directly and reads the results from the saved history, with config limits
// small enough for a few events to reach them.
class GameHistoryControllerTest : public AnalyticsFixture {
 protected:
  GameHistoryControllerTest() {
    Save().LatestGamesHistory().LatestGames.clear();
    GameHistoryConfig* config = common::CommonDataHolder::Instance()->GetConfig<GameHistoryConfig>();
    config->MaxActionHistoryEntries = 10;
    config->MinDeathsInRowBadEnding = 2;
    GameModeManager::Instance()->SetGameMode(GameMode::pvp);
    recorder_ = GameHistoryController::Instance();
  }
  // LatestGame() is null for an empty history, so call this only once a game has started.
  const GameHistoryEntry& Stored() { return *Save().LatestGamesHistory().LatestGame(); }
  void Actions(std::initializer_list<T> types) {
    for (T type : types) recorder_->AddAction(type, 0);
  }

  GameHistoryController* recorder_ = nullptr;
};

TEST_F(GameHistoryControllerTest, TheStoredRecordFollowsTheGameUntilItFinishes) {
  recorder_->GameplayStarted();
  // The record enters the save at the start of the game, not at its end, and is kept up to date
  // from then on.
  ASSERT_EQ(Save().LatestGamesHistory().EntryCount(), 1);
  EXPECT_EQ(Stored().Mode, GameMode::pvp);
  EXPECT_EQ(Stored().PlayersWhenLeft, 0) << "no player registered yet";
  Advance(2.0f);
  recorder_->AddXpCollected(40);
  recorder_->AddPointsCollected(7);
  recorder_->AddGemsCollected(2);
  Actions({T::KillNPC, T::KillPlayer, T::DeathByNPC});
  // The level-up arrives through the player's own event and not by a call to the recorder, so this
  // also shows that the recorder listens to it.
  PlayerSaveManager::Instance()->GetMainPlayerRPGController().OnLevelChange.Invoke(2);
  EXPECT_EQ(Stored().XpReceived, 40);
  EXPECT_EQ(Stored().PointsReceived, 7);
  EXPECT_EQ(Stored().GemsReceived, 2);
  EXPECT_EQ(Stored().NpcKills, 1);
  EXPECT_EQ(Stored().PlayerKills, 1);
  EXPECT_EQ(Stored().DeathsByNpc, 1);
  EXPECT_TRUE(Stored().HasLevelledUp);
  // The clock moves in steps of 0.05 s, so the tolerance allows for one step.
  EXPECT_NEAR(Stored().Duration, 2.0f, 0.06f);

  recorder_->GameplayFinished(QuitReason::QuitButton);
  // This is a copy, because the stored record goes on changing after the finish and the later
  // checks need the values from this moment.
  const GameHistoryEntry finished = Stored();
  EXPECT_EQ(finished.ReasonQuit, QuitReason::QuitButton);

  // What arrives after the finish still counts in the kept record, but its
  // end (and so the rejoin window) stays; the frame rate is no longer heard.
  Advance(3.0f);
  recorder_->AddXpCollected(10);
  recorder_->AddAction(T::DeathByPlayer, 0);
  recorder_->OnPingMeasured(80.0f);
  recorder_->OnFrameRate(30.0f);
  EXPECT_EQ(Stored().XpReceived, 50);
  EXPECT_EQ(Stored().DeathsByPlayer, 1);
  EXPECT_FLOAT_EQ(Stored().AvgPing, 80.0f);
  EXPECT_FLOAT_EQ(Stored().AvgFPS, finished.AvgFPS);
  EXPECT_FLOAT_EQ(Stored().Duration, finished.Duration);
  // Three actions came during the game and one after it; XP and ping are no actions.
  EXPECT_EQ(recorder_->ActionHistory().size(), 4u);
}

TEST_F(GameHistoryControllerTest, WithoutAGameOnlyTheActionHistoryTakesEvents) {
  recorder_->AddXpCollected(5);
  recorder_->AddAction(T::DeathByNPC, 0);
  // With no game started the 5 XP have no record to go to, and the action history still takes the
  // death.
  EXPECT_EQ(recorder_->CurrentEntry(), nullptr);
  EXPECT_EQ(recorder_->ActionHistory().size(), 1u);
  EXPECT_EQ(Save().LatestGamesHistory().EntryCount(), 0);
}

TEST_F(GameHistoryControllerTest, RunsOfDeathsMakeACrappyEnding) {
  struct Case {
    GameMode mode;
    std::vector<T> actions;
    bool crappy;
  };
  // Two deaths in a row are enough here. In PvP a player kill breaks the run, while an NPC kill or
  // points do not; in coop an NPC kill breaks it too. The fourth case shows that a broken run
  // starts again from zero: the two deaths after the kill are enough by themselves.
  const Case cases[] = {
      {GameMode::pvp, {T::DeathByNPC, T::DeathByPlayer}, true},
      {GameMode::pvp, {T::DeathByNPC, T::KillNPC, T::PointsForPlayer, T::DeathByNPC}, true},
      {GameMode::pvp, {T::DeathByNPC, T::KillPlayer, T::DeathByNPC}, false},
      {GameMode::pvp, {T::DeathByNPC, T::KillPlayer, T::DeathByNPC, T::DeathByNPC}, true},
      {GameMode::coop, {T::DeathByNPC, T::KillNPC, T::DeathByNPC}, false},
      {GameMode::coop, {T::DeathByNPC, T::DeathByNPC}, true},
  };
  for (const Case& c : cases) {
    GameModeManager::Instance()->SetGameMode(c.mode);
    recorder_->GameplayStarted();
    for (T type : c.actions) recorder_->AddAction(type, 0);
    EXPECT_EQ(recorder_->CurrentEntry()->CrappyEnding, c.crappy) << c.actions.size();
    recorder_->GameplayFinished(QuitReason::QuitButton);
  }

  // Deaths of the last game do not count in the next one.
  GameModeManager::Instance()->SetGameMode(GameMode::pvp);
  recorder_->GameplayStarted();
  // The last case above ended on two deaths, so a count carried over would pass the limit with
  // this single one.
  recorder_->AddAction(T::DeathByNPC, 0);
  EXPECT_FALSE(recorder_->CurrentEntry()->CrappyEnding);
}

TEST_F(GameHistoryControllerTest, TheActionHistoryKeepsTheLatestEvents) {
  recorder_->GameplayStarted();
  // Eleven events carry the points 0 to 10. With a limit of 10 the event with 0 points goes, so
  // the front holds 1.
  for (int i = 0; i < 11; ++i) {
    Advance(0.1f);
    recorder_->AddAction(T::PointsForNPC, i);
  }
  ASSERT_EQ(recorder_->ActionHistory().size(), 10u);
  EXPECT_EQ(recorder_->ActionHistory().front().points, 1) << "the earliest was dropped";

  // A limit below 1 keeps one event.
  common::CommonDataHolder::Instance()->GetConfig<GameHistoryConfig>()->MaxActionHistoryEntries = 0;
  // The limit is read when an event is added, so this one call shrinks the list from 10 entries to
  // 1.
  recorder_->AddAction(T::DeathByNPC, 0);
  EXPECT_EQ(recorder_->ActionHistory().size(), 1u);
}

TEST_F(GameHistoryControllerTest, PlayersFrameRateAndPingAreTimeWeighted) {
  recorder_->GameplayStarted();
  common::CharacterCaches* registry = common::CharacterCaches::Instance();
  Advance(4.0f);
  // A gain of 0 changes no total; the call is there to have the recorder bring the time-based
  // values up to now before they are read.
  recorder_->AddXpCollected(0);
  EXPECT_NEAR(recorder_->CurrentEntry()->AloneTimeAtTheEnd, 4.0f, 0.06f) << "alone while at most one player";
  // Two players for the next 4 seconds: the first span counts with 0.
  registry->PlayerCaches().resize(2, nullptr);
  recorder_->HandlePlayerAdded(nullptr);
  Advance(4.0f);
  recorder_->AddXpCollected(0);
  EXPECT_EQ(recorder_->CurrentEntry()->MaxPlayersCount, 2);
  EXPECT_FLOAT_EQ(recorder_->CurrentEntry()->AloneTimeAtTheEnd, 0.0f);
  registry->PlayerCaches().clear();
  recorder_->GameplayFinished(QuitReason::QuitButton);
  // 4 s with 0 players and 4 s with 2 give (0 + 8) / 8 = 1. The list is cleared just before the
  // finish, but no time passes after that, so the clearing has no weight.
  EXPECT_NEAR(Stored().AvgPlayersCount, 1.0f, 0.02f);

  // Frames of 0.05 s: the frame-rate counter reports 20 every half second.
  recorder_->GameplayStarted();
  Advance(2.0f);
  EXPECT_NEAR(recorder_->CurrentEntry()->AvgFPS, 20.0f, 0.5f);
  recorder_->OnPingMeasured(100.0f);
  recorder_->OnPingMeasured(50.0f);
  // Both measurements arrive at the same moment and count equally: (100 + 50) / 2 = 75.
  EXPECT_FLOAT_EQ(recorder_->CurrentEntry()->AvgPing, 75.0f);
  EXPECT_NE(recorder_->GetObject().GetComponent<network::PingChecker>(), nullptr)
      << "added at the first start";
}

TEST_F(GameHistoryControllerTest, RejoinIsOfferedForTenMinutesAfterAPurchaseOrCloudError) {
  EXPECT_FALSE(RecentQuitCheck::WasRecentPurchaseOrCloudQuit()) << "an empty history";
  const std::int64_t now = cloud::CloudStatus::GetCurrentDateTime().MillisecondsSince1970();
  struct Case {
    QuitReason reason;
    std::int64_t finishedAgo;
    bool offered;
  };
  // The first two cases sit one second on either side of the limit of 600,000 ms. The last one is
  // recent enough, but its reason does not qualify.
  for (const Case& c :
       {Case{QuitReason::IAP, 599'000, true}, Case{QuitReason::IAP, 601'000, false},
        Case{QuitReason::CloudError, 1'000, true}, Case{QuitReason::NetworkError, 1'000, false}}) {
    GameHistory& history = Save().LatestGamesHistory();
    history.LatestGames.clear();
    // The end of a game is its start plus its duration, so the start lies a further 10 s back to
    // make the 10 s game end exactly finishedAgo before now.
    GameHistoryEntry entry = Started(now - c.finishedAgo - 10'000, 10.0f);
    entry.ReasonQuit = c.reason;
    history.LatestGames.push_back(entry);
    EXPECT_EQ(RecentQuitCheck::WasRecentPurchaseOrCloudQuit(), c.offered) << c.finishedAgo;
  }
}

}  // namespace
}  // namespace orvane::gralmok
