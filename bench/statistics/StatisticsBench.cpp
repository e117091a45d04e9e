// Counting into the save's statistics, sampling the travelled distance and
// reporting a level-up into the three analytics sinks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analytics/AnalyticsLog.hpp"
#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/movement/PhysicsMovementController.hpp"
#include "orvane/common/services/GameplayStatistics.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/game/analytics/MovementStatisticsMediator.hpp"
#include "orvane/game/analytics/RaterController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {
namespace {

// Call it right after the timed loop, before anything else allocates. The right side of the
// assignment is evaluated first, so the entry made for the counter itself is not included. An n of
// 0 is treated as 1.
void ReportAllocations(benchmark::State& state, std::uint64_t before, std::int64_t n) {
  state.counters["allocs_per_op"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}

// 300 counters over three modes and two maps; the one counted sits last.
void BM_IncrementStatPerModePerMapAmong300(benchmark::State& state) {
  common::GameplayStatistics record;
  const char* modes[] = {"none", "coop", "pvp"};
  const char* maps[] = {"total", "GreenHillsDay"};
  // The mode changes with every counter and the map with every third, so all six pairs recur every
  // six counters: 4 gives coop on GreenHillsDay, and 299 gives pvp on GreenHillsDay.
  for (int i = 0; i < 300; ++i)
    record.SetStat("counter" + std::to_string(i), i, modes[i % 3], maps[(i / 3) % 2]);
  const StatParams stat("travelledDistance", true, true, true);
  // One uncounted call first, so that entries which do not exist yet are made here and the loop
  // measures adding to existing ones.
  GralStatisticsController::CountInto(record, stat, 1, "pvp", "GreenHillsDay");
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    GralStatisticsController::CountInto(record, stat, 1, "pvp", "GreenHillsDay");
    ++n;
  }
  ReportAllocations(state, before, n);
  // A constant entered by hand, not something the loop counts; it has to be kept in line with
  // CountInto and the flags given to stat.
  state.counters["additions_per_op"] = 4;
}
BENCHMARK(BM_IncrementStatPerModePerMapAmong300);

void BM_DistanceSample(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* player = engine::Object::Create("Player");
  auto* mover = player->AddComponent<common::PhysicsMovementController>();
  player->AddComponent<common::CharacterCache>();
  auto* mediator = player->AddComponent<MovementStatisticsMediator>();
  // A 3-4-5 triangle, so the speed is exactly 5.
  mover->SetVelocity({3.0f, 0.0f, 4.0f});
  // The first sample is taken outside the count, which leaves any work done only once out of the
  // loop's figures.
  mediator->calculateMovement();
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    mediator->calculateMovement();
    ++n;
  }
  ReportAllocations(state, before, n);
  // Shows in the output whether the samples really added up to a distance.
  state.counters["distance"] = mediator->Distance();
}
BENCHMARK(BM_DistanceSample);

// The menu's later prompt over a history of five hunting games: the
// decision that reads the most (time rule, bad-ending block, averages).
void BM_ShouldShowRaterOverFiveGames(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  PlayerSaveHolder& save = *PlayerSaveManager::Instance()->SaveHolder();
  // One earlier display makes this a later prompt and not the first one.
  save.RaterStats().DisplayCount = 1;
  save.GameStatistics().SetStat("gameplayTime", 100000);
  for (int i = 0; i < 5; ++i) {
    GameHistoryEntry entry;
    entry.Mode = GameMode::coop;
    entry.Duration = 300.0f + static_cast<float>(i);
    entry.XpReceived = 100 * (i + 1);
    // Games are added with falling start times, from 5000 for the first down to 1000 for the
    // fifth. Durations run from 300 to 304 and XP from 100 to 500, so the entries all differ.
    entry.TimeStarted = common::SerializedDateTime(1000LL * (5 - i), 0.0f);
    save.LatestGamesHistory().AddGame(entry, 0);
  }
  RaterConfig config;
  config.MenuNextTime.DisplayTimesByQuality = {{0, 9, {{1, 3600}}}};
  RaterController* rater = RaterController::Instance();
  // The rater is given the address of a local, so config has to outlive every ShouldShowRater call
  // below.
  rater->SetConfig(&config);
  bool shown = rater->ShouldShowRater(RaterLocation::Menu);
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    shown = rater->ShouldShowRater(RaterLocation::Menu);
    benchmark::DoNotOptimize(shown);
    ++n;
  }
  ReportAllocations(state, before, n);
  // Reports the last decision, so a reader can tell whether the timed path ended in showing the
  // prompt or in refusing it.
  state.counters["shown"] = shown ? 1 : 0;
}
BENCHMARK(BM_ShouldShowRaterOverFiveGames);

void BM_LevelUpReportIntoThreeSinks(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  const auto folder = std::filesystem::temp_directory_path() / "bench_statistics_analytics";
  // The log is placed in the world before the two analytics components are created, and its folder
  // lies under the system's temporary directory.
  world.EmplaceService<analytics::AnalyticsLog>(analytics::AnalyticsLogDef{folder, false, 64});
  engine::Object* services = engine::Object::Create("Services");
  services->AddComponent<cloud::AnalyticsController>();
  GralAnalyticsController* reports = services->AddComponent<GralAnalyticsController>();
  for (auto _ : state) reports->ReportLevelUp(12, 3600, 499, -5000, 40, true, "Quality2");
  // Also a fixed number, not measured; it needs updating by hand if a level-up report comes to
  // write more or fewer lines.
  state.counters["lines_per_op"] = 9;
}
BENCHMARK(BM_LevelUpReportIntoThreeSinks);

}  // namespace
}  // namespace orvane::gralmok

BENCHMARK_MAIN();
