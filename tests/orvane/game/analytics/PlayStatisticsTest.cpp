// Gameplay time, fights, first steps and time milestones as counted and reported.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/analytics/DamageStatisticsMediator.hpp"
#include "orvane/game/analytics/FtueMediators.hpp"
#include "orvane/game/analytics/GameHistoryController.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/GralExpStatisticsMediator.hpp"
#include "orvane/game/analytics/GralGameplayStatisticsCounter.hpp"
#include "orvane/game/analytics/PurchaseTiming.hpp"
#include "orvane/game/analytics/TimeMilestoneAnalyticsMediatior.hpp"
#include "orvane/game/fighting/DamageEvent.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"

namespace orvane::gralmok {
namespace {

using analytics::Stream;
using nlohmann::json;

// Sets up the analytics services with empty statistics and an empty history, so the totals in each
// test are exact counts. The tests add the player or gameplay objects themselves and feed them
// through broadcasts or direct handler calls.
class PlayStatisticsTest : public AnalyticsFixture {
 protected:
  PlayStatisticsTest() {
    Statistics().OuterStatisticsHolders.clear();
    Save().LatestGamesHistory().LatestGames.clear();
    GameModeManager::Instance()->SetGameMode(GameMode::pvp);
    engine::Object* services = engine::Object::Create("Services");
    services->AddComponent<cloud::AnalyticsController>();
    services->AddComponent<GralAnalyticsController>();
    services->AddComponent<FTUEStatisticsController>();
    services->AddComponent<FtueAnalyticsMediator>();
    world_.Step(0.0f);
  }
  int Total(std::string_view name) { return Statistics().GetStat(name); }
  // Lists the steps that were really reported, which can be fewer than those counted in the
  // statistics.
  std::vector<std::string> FtueSteps() const {
    std::vector<std::string> steps;
    for (const json& e : Lines(Stream::Events))
      if (e["name"] == "FTUE") steps.push_back(e["parameters"]["Step"]);
    return steps;
  }
};

TEST_F(PlayStatisticsTest, AGameOfTwelvePointFourSecondsCountsFiveFiveAndTwo) {
  auto* counter = engine::Object::Create("Gameplay")->AddComponent<GralGameplayStatisticsCounter>();
  world_.Step(0.0f);
  common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
  EXPECT_EQ(Total("levelsLaunched"), 1);
  // Time is counted in blocks of 5 s, and the extra 0.05 s takes the clock safely past the first
  // block. After 10.05 s two blocks are in; the finish at 12.4 s adds the whole seconds left over,
  // 2, for a total of 12.
  Advance(5.05f);
  EXPECT_EQ(Total("gameplayTime"), 5);
  Advance(5.0f);
  EXPECT_EQ(Total("gameplayTime"), 10);
  Advance(2.35f);
  common::Messenger<QuitReason>::Broadcast("flowEvent_gameplayFinished", QuitReason::QuitButton);
  EXPECT_EQ(Total("gameplayTime"), 12);
  // The same seconds are also kept under the name of the game mode, which the PvP share is later
  // worked out from.
  EXPECT_EQ(Statistics().GetStat("gameplayTime", "pvp"), 12);
  EXPECT_FALSE(counter->InGameplay());
  ASSERT_EQ(Save().LatestGamesHistory().EntryCount(), 1);
  EXPECT_EQ(Save().LatestGamesHistory().LatestGame()->ReasonQuit, QuitReason::QuitButton);
  EXPECT_EQ(FtueSteps(), std::vector<std::string>{"GameLoaded"});

  // A second game: no second "GameLoaded"; a pause stops the clock.
  common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
  Advance(3.0f);
  counter->OnAppPause(true);
  // The pause books the 3 s played since the start at once, 12 + 3 = 15, without waiting for a
  // full block of 5.
  EXPECT_EQ(Total("gameplayTime"), 15);
  Advance(30.0f);
  common::Messenger<QuitReason>::Broadcast("flowEvent_gameplayFinished", QuitReason::FocusLost);
  EXPECT_EQ(Total("gameplayTime"), 15) << "finished while paused adds nothing more";
  EXPECT_EQ(FtueSteps().size(), 1u);
  // Each launch raises the saved count, but only the first one is reported, so 2 counted steps
  // stand against 1 sent.
  EXPECT_EQ(Statistics().GetStat("GameLoaded", "Analytics", "FTUE"), 2);
}

TEST_F(PlayStatisticsTest, FightsCountKillsSharesDamageAndDeaths) {
  engine::Object* player = engine::Object::Create("Player");
  common::CharacterCache* self = player->AddComponent<common::CharacterCache>();
  auto* experience = player->AddComponent<GralExpStatisticsMediator>();
  auto* damage = player->AddComponent<DamageStatisticsMediator>();
  engine::Object* wolf = engine::Object::Create("Wolf");
  // This component is what sets the wolf apart from a player: damage to it counts under the NPC
  // totals.
  wolf->AddComponent<common::NPCInfo>();
  common::CharacterCache* animal = wolf->AddComponent<common::CharacterCache>();
  // Without a running game the recorder drops points and XP, so the game has to start before the
  // first event.
  GameHistoryController::Instance()->GameplayStarted();

  // The true marks a kill, so these 12 points go to the NPC kill total and raise npcKills. The
  // second event is damage to a player without a kill: its 4 points count as player damage and
  // playerKills stays at 0.
  experience->OnPointsReceived(DamageEvent(animal, self, 1.0f, true), 12);
  experience->OnPointsReceived(DamageEvent(self, self, 0.5f, false), 4);
  experience->OnExpReceived(30);
  EXPECT_EQ(Total("pointsReceived"), 16);
  EXPECT_EQ(Total("pointsReceivedFromNPCKills"), 12);
  EXPECT_EQ(Total("npcKills"), 1);
  EXPECT_EQ(Total("pointsReceivedFromPlayerDamage"), 4);
  EXPECT_EQ(Total("playerKills"), 0);
  EXPECT_EQ(Total("xpReceived"), 30);
  EXPECT_EQ(KillTotals::TotalPlayerKills(), 0);
  // A reference and not a copy, so the death reported further down shows up in it as well.
  const GameHistoryEntry& record = *GameHistoryController::Instance()->CurrentEntry();
  EXPECT_EQ(record.PointsReceived, 16);
  EXPECT_EQ(record.XpReceived, 30);
  EXPECT_EQ(record.NpcKills, 1);
  EXPECT_EQ(record.PlayerKills, 0);

  // The losses are 12.5 and 13.5. Each is rounded by itself before it is added, to 12 and 14,
  // which makes 26.
  damage->HandleHealthChange(nullptr, 100.0f, 87.5f);
  damage->HandleHealthChange(nullptr, 87.5f, 74.0f);
  damage->HandleHealthChange(nullptr, 74.0f, 90.0f);
  EXPECT_EQ(Total("damageReceived"), 12 + 14) << "halves to even; a heal counts nothing";
  // The false means that no player caused the death, so it is counted as one by an NPC.
  damage->HandleDeathReport(false);
  EXPECT_EQ(Total("deaths"), 1);
  EXPECT_EQ(Total("deathsByNPC"), 1);
  EXPECT_EQ(record.DeathsByNpc, 1);
  EXPECT_EQ(GameHistoryController::Instance()->ActionHistory().back().typeOfAction,
            ActionHistoryEntry::HistoryActionType::DeathByNPC);
}

TEST_F(PlayStatisticsTest, PointsCountWithoutARecorder) {
  engine::Object* player = engine::Object::Create("Player");
  common::CharacterCache* self = player->AddComponent<common::CharacterCache>();
  auto* experience = player->AddComponent<GralExpStatisticsMediator>();
  ASSERT_FALSE(GameHistoryController::hasInstance());
  experience->OnPointsReceived(DamageEvent(self, self, 0.25f, false), 9);
  EXPECT_EQ(Total("pointsReceived"), 9);
  // Instance() would bring a recorder into being, so the mediator has to ask hasInstance() first;
  // points alone must not create one.
  EXPECT_FALSE(GameHistoryController::hasInstance());
}

TEST_F(PlayStatisticsTest, FirstStepsAreReportedOncePerSaveAndDeviceFirstsPerDevice) {
  FTUEStatisticsController* ftue = FTUEStatisticsController::Instance();
  // This is the active time that the reported steps carry as TotalActiveTime.
  Statistics().SetStat("activeTimeTotal", 42);
  ftue->MenuLoad();
  ftue->MenuLoad();
  EXPECT_EQ(Statistics().GetStat("MenuLoad", "Analytics", "FTUE"), 2);
  ftue->PreConnect();
  ftue->ConnectSuccess();
  ftue->PreConnect();
  const std::vector<json> events = Lines(Stream::Events);
  std::vector<std::string> steps;
  for (const json& e : events)
    steps.push_back(e["parameters"]["Step"].get<std::string>() + "=" +
                    std::to_string(e["parameters"]["TotalActiveTime"].get<int>()));
  // The repeated MenuLoad and PreConnect send nothing more. ConnectSuccess is sent twice by a
  // single call, once as the first in this save and once, with the ending "New", as the first on
  // this device. PreConnect has only the device form, and its time is 0 instead of 42.
  EXPECT_EQ(steps, (std::vector<std::string>{"MenuLoad=42", "PreConnectNew=0", "ConnectSuccess=42",
                                             "ConnectSuccessNew=42"}));
}

TEST_F(PlayStatisticsTest, TimeMilestonesReportTheirPvpShareAndIgnoreNoMilestone) {
  engine::Object* gameplay = engine::Object::Create("Gameplay");
  gameplay->AddComponent<GralGameplayStatisticsCounter>();
  auto* milestones = gameplay->AddComponent<TimeMilestoneAnalyticsMediatior>();
  world_.Step(0.0f);
  // 900 s of PvP in a milestone of 3600 s make the share of 25 percent expected below.
  Statistics().SetStat("gameplayTime", 900, "pvp");
  milestones->HandleMilestone(-1);
  EXPECT_TRUE(Lines(Stream::Events).empty()) << "-1 is no milestone";
  milestones->HandleMilestone(3600);
  const std::vector<json> events = Lines(Stream::Events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "TimeMilestone");
  EXPECT_EQ(events[0]["parameters"]["PvPPercentage"], 25);
  EXPECT_EQ(events[0]["parameters"]["AmountSpent"], 0);
  EXPECT_EQ(events[0]["parameters"]["TimeFromLastIAP"], 0);

  EXPECT_EQ(PurchaseTiming::PvpPercentage(0, 3600), 0);
  // A total time of 0 gives 100 percent, so there is no division by zero and a player without
  // gameplay counts as fully PvP.
  EXPECT_EQ(PurchaseTiming::PvpPercentage(5, 0), 100);
  EXPECT_EQ(PurchaseTiming::PvpPercentage(1, 8), 12) << "12.5 goes to the even neighbour";
}

TEST(PurchaseTimingTest, TimeFromTheLastPurchaseIsClampedNotWrapped) {
  common::PurchaseData purchases;
  const common::SerializedDateTime now(100LL * 24 * 3600 * 1000, 0.0f);
  EXPECT_EQ(PurchaseTiming::TimeFromLastIAP(purchases, now), 0) << "no purchase";
  // The LL suffix keeps the product in 64 bits: 30 days are 2,592,000,000 ms, more than a 32-bit
  // int can hold.
  const common::SerializedDateTime old(now.MillisecondsSince1970() - 30LL * 24 * 3600 * 1000, 0.0f);
  const common::SerializedDateTime recent(now.MillisecondsSince1970() - 5000, 0.0f);
  purchases.RegisterPurchase(99, "a", "gems1", "s", "Menu", old, old, 0, {});
  purchases.RegisterPurchase(99, "b", "gems1", "s", "Menu", recent, recent, 0, {});
  // The result is the purchase time minus now, in milliseconds, so a purchase in the past comes
  // out negative.
  EXPECT_EQ(PurchaseTiming::TimeFromLastIAP(purchases, now), -5000) << "the latest purchase";
  common::PurchaseData longAgo;
  longAgo.RegisterPurchase(99, "a", "gems1", "s", "Menu", old, old, 0, {});
  // The true difference of -2,592,000,000 lies below the smallest int, -2,147,483,648. Cutting it
  // to 32 bits would turn it into 1,702,967,296, a purchase in the future.
  EXPECT_EQ(PurchaseTiming::TimeFromLastIAP(longAgo, now), std::numeric_limits<int>::min())
      << "30 days: clamped";
}

}  // namespace
}  // namespace orvane::gralmok
