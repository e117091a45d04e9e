// Where a count lands, and the launch, activation and version statistics.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/analytics/ActivationTimeStatisticCounter.hpp"
#include "orvane/game/analytics/BackendStatisticsSnapshot.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/game/analytics/LaunchTimeAndVersionStatisticsController.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"

namespace orvane::gralmok {
namespace {

// Every counter of the record as "outer/inner/name=value", in record order.
std::vector<std::string> Counters(const common::GameplayStatistics& record) {
  std::vector<std::string> out;
  // The outer type is a game mode or "total" and the inner type is a map or "total". The grand
  // total of a statistic therefore reads "total/total/name=value".
  for (const auto& outer : record.OuterStatisticsHolders)
    for (const auto& inner : outer.InnerStatistics)
      for (const common::Statistic& s : inner.Statistics)
        out.push_back(outer.Type + "/" + inner.Type + "/" + s.StatName + "=" + std::to_string(s.StatValue));
  return out;
}

// One count can land in up to four counters: mode and map, mode alone, map alone, and the grand
// total. The flags of the statistic and the map's name decide which of them are written.
TEST(GralStatisticsRoutingTest, PerMapBreakdownsOnlyForGreenHills) {
  using V = std::vector<std::string>;
  struct Case {
    // After the name come three flags: whether the statistic is counted at all, whether it is
    // split by mode, and whether it is split by map.
    StatParams stat;
    std::string mode, map;
    int value;
    V expected;
  };
  // GreenHillsNight gets map counters, but Arena and the lower-case greenhills do not, so the
  // match respects case and accepts a longer name. A switched-off statistic writes nothing, not
  // even a grand total, and a negative value is added like any other. Lists are compared in order,
  // so the order in which the counters are created is checked too.
  const Case cases[] = {
      {{"kills", true, true, true},
       "pvp",
       "GreenHillsNight",
       2,
       V{"pvp/GreenHillsNight/kills=2", "pvp/total/kills=2", "total/GreenHillsNight/kills=2",
         "total/total/kills=2"}},
      {{"kills", true, true, true}, "coop", "Arena", 3, V{"coop/total/kills=3", "total/total/kills=3"}},
      {{"kills", true, true, false}, "none", "GreenHills", 1, V{"none/total/kills=1", "total/total/kills=1"}},
      {{"kills", true, false, true},
       "pvp",
       "GreenHills",
       1,
       V{"total/GreenHills/kills=1", "total/total/kills=1"}},
      {{"kills", true, false, true}, "pvp", "greenhills", 1, V{"total/total/kills=1"}},
      {{"kills", false, true, true}, "pvp", "GreenHills", 5, V{}},
      {{"kills", true, true, false}, "pvp", "", -4, V{"pvp/total/kills=-4", "total/total/kills=-4"}},
  };
  for (const Case& c : cases) {
    common::GameplayStatistics record;
    GralStatisticsController::CountInto(record, c.stat, c.value, c.mode, c.map);
    EXPECT_EQ(Counters(record), c.expected) << c.mode << " " << c.map;
  }
}

// Clears the statistics and the version record and sets the mode to coop, under which counts split
// by mode are then found.
class StatisticsControllerTest : public AnalyticsFixture {
 protected:
  StatisticsControllerTest() {
    Statistics().OuterStatisticsHolders.clear();
    Save().AppStatistics() = {};
    GameModeManager::Instance()->SetGameMode(GameMode::coop);
    stats_ = GralStatisticsController::Instance();
  }
  // Asking without a mode or map reads the grand total.
  int Total(std::string_view name) { return Statistics().GetStat(name); }
  GralStatisticsController* stats_ = nullptr;
};

TEST_F(StatisticsControllerTest, ConvenienceCountsReachTheirCounters) {
  const GralStatsConfig* config = stats_->StatsConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_FALSE(config->appLaunchCount.ModeSpecific());
  EXPECT_TRUE(config->travelledDistance.LevelSpecific());

  // The three targets add up to 3 + 5 + 7 = 15 in the common counter, while points and skills also
  // have counters of their own.
  stats_->GemsSpent(GralStatisticsController::GemsSpendTarget::Attributes, 3);
  stats_->GemsSpent(GralStatisticsController::GemsSpendTarget::Points, 5);
  stats_->GemsSpent(GralStatisticsController::GemsSpendTarget::Skills, 7);
  // Points spent on the Null attribute still belong to the sum, so it reads 2 + 4 = 6, and only
  // the 4 for defence reach the defence counter.
  stats_->PointsSpentOnAttribute(AttributeType::Null, 2);
  stats_->PointsSpentOnAttribute(AttributeType::Defence, 4);
  stats_->GemsReceived(RewardSource::NPCKill, 1);
  stats_->GemsReceived(RewardSource::LevelUp, 10);
  stats_->PointsBought(100);
  stats_->GemsBought(50);
  EXPECT_EQ(Total("gemsSpent"), 15);
  EXPECT_EQ(Total("gemsSpentOnPoints"), 5);
  EXPECT_EQ(Total("gemsSpentOnSkills"), 7);
  EXPECT_EQ(Total("pointsSpent"), 6);
  EXPECT_EQ(Total("pointsSpentOnDefense"), 4);
  EXPECT_EQ(Total("gemsReceived"), 11);
  EXPECT_EQ(Total("gemsReceivedFromLevelup"), 10);
  EXPECT_EQ(Total("pointsBought"), 100);
  EXPECT_EQ(Statistics().GetStat("gemsBought", "coop"), 50) << "counted under the current mode";

  // A type must match an entry exactly, case included, and an empty list matches nothing.
  stats_->lowFrequencyTypes = {"PL", "RO"};
  EXPECT_TRUE(stats_->IsLowFrequencyType("PL"));
  EXPECT_FALSE(stats_->IsLowFrequencyType("pl"));
  stats_->lowFrequencyTypes.clear();
  EXPECT_FALSE(stats_->IsLowFrequencyType("PL"));
}

TEST_F(StatisticsControllerTest, TheBackendSnapshotHoldsTheGrandTotalsAndThreeFixedKeys) {
  EXPECT_EQ(BackendStatisticsSnapshot::Build().size(), 3u) << "no statistics yet";
  Statistics().AddToStat("npcKills", 4);
  // Adding under a mode does not raise the grand total by itself. The snapshot must show 4 and not
  // 13, and the pvp counter must not get a key of its own, which keeps the size at three fixed
  // keys plus one.
  Statistics().AddToStat("npcKills", 9, "pvp");
  const std::map<std::string, std::int64_t> snapshot = BackendStatisticsSnapshot::Build();
  EXPECT_EQ(snapshot.size(), 4u);
  EXPECT_EQ(snapshot.at("total_npcKills"), 4);
  EXPECT_EQ(snapshot.at("IapCount"), Save().PurchaseData().IapCount());
  EXPECT_TRUE(snapshot.contains("xpLevel"));
}

TEST_F(StatisticsControllerTest, LaunchesResumesAndVersions) {
  auto* launches = engine::Object::Create("Cloud")->AddComponent<LaunchTimeAndVersionStatisticsController>();
  const int running = common::VersionUtils::CurrentIndexedVersion();
  // A start is handled in two halves around the parsing of split tests, and the second half
  // receives the time. With no earlier activation, the last activation time is 0 after a first
  // start.
  launches->UpdateDuringStartPreABParsing();
  launches->UpdateDuringStartPostABParsing(common::SerializedDateTime(1000, 0.0f));
  EXPECT_EQ(Total("appLaunchCount"), 1);
  EXPECT_EQ(Total("appActivationCount"), 1);
  EXPECT_EQ(Statistics().GetStatLong("lastActivationTime"), 0);
  EXPECT_EQ(Statistics().GetStatLong("currentActivationTime"), 1000);
  EXPECT_EQ(Save().AppStatistics().FirstVersion, running);
  EXPECT_EQ(Save().AppStatistics().CurrentVersion, running);
  EXPECT_EQ(Save().AppStatistics().LastVersion, 0);

  launches->UpdateDuringResumePreABParsing();
  EXPECT_EQ(Total("appActivationCount"), 1) << "split tests see the counts of before";
  // Only this second half counts the resume and moves the times on: 1000 becomes the last
  // activation and 5000 the current one. A resume is an activation but not a launch.
  launches->UpdateDuringResumePostABParsing(common::SerializedDateTime(5000, 0.0f));
  EXPECT_EQ(Total("appLaunchCount"), 1);
  EXPECT_EQ(Total("appActivationCount"), 2);
  EXPECT_EQ(Statistics().GetStatLong("lastActivationTime"), 1000);
  EXPECT_EQ(Statistics().GetStatLong("currentActivationTime"), 5000);

  // An update from A to B: first launch on B remembers A, the second forgets it.
  common::CommonSaveHolder& save = Save();
  LaunchTimeAndVersionStatisticsController::RefreshVersions(save, 1010000);
  LaunchTimeAndVersionStatisticsController::RefreshVersions(save, 1020000);
  EXPECT_EQ(save.AppStatistics().LastVersion, 1010000);
  EXPECT_EQ(save.AppStatistics().CurrentVersion, 1020000);
  // A repeated run of the same version copies the current version over the last one, so an equal
  // pair means that no update has just happened. The first version stays as it was through all
  // three calls.
  LaunchTimeAndVersionStatisticsController::RefreshVersions(save, 1020000);
  EXPECT_EQ(save.AppStatistics().LastVersion, 1020000);
  EXPECT_EQ(save.AppStatistics().FirstVersion, running);
  // The parts after the first take two decimal digits each: 1 * 1,000,000 + 2 * 10,000 + 3 * 100 +
  // 4 = 1020304.
  EXPECT_EQ(common::VersionUtils::IndexVersion("1.2.3.4.5"), 1020304) << "five parts use four";
}

TEST_F(StatisticsControllerTest, ActiveTimeLeavesOutPausesAndCountsOnlyAfterTheFirstStart) {
  auto* counter = engine::Object::Create("Counter")->AddComponent<ActivationTimeStatisticCounter>();
  world_.Step(0.0f);
  counter->OnAppPause(true);
  Advance(5.0f);
  EXPECT_EQ(Total("activeTimeTotal"), 0) << "nothing before the first start";

  cloud::CloudDataWrapper::Instance()->Actions().OnStartSuccess.Invoke();
  ASSERT_TRUE(counter->Started());
  // Steps of 0.25 s add up without rounding error in binary. Of the 31 s, two full blocks of 15
  // are written and 1 s stays pending.
  Advance(31.0f, 0.25f);
  EXPECT_EQ(Total("activeTimeTotal"), 30) << "two 15-second additions";
  Advance(4.0f, 0.25f);
  // A pause writes what is pending at once: the 1 s left over and the 4 s since make 5, and the
  // total goes from 30 to 35.
  counter->OnAppPause(true);
  EXPECT_EQ(Total("activeTimeTotal"), 35);
  Advance(600.0f, 0.25f);
  counter->OnAppPause(false);
  EXPECT_EQ(Total("activeTimeTotal"), 35) << "ten paused minutes are not counted";
  Advance(2.0f, 0.25f);
  // Saving empties the pending time. The first call adds the 2 s since the resume, and neither the
  // second call nor the quit below finds anything to add.
  counter->SaveActiveTime();
  counter->SaveActiveTime();
  EXPECT_EQ(Total("activeTimeTotal"), 37);
  counter->OnAppQuit();
  EXPECT_EQ(Total("activeTimeTotal"), 37);
}

}  // namespace
}  // namespace orvane::gralmok
