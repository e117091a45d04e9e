/*
 * Measures how long it takes to check conditions against a player's saved statistics and to assign
 * six split tests that depend on such conditions. Both benchmarks first build a Scene, which
 * installs a filled save in the shared data holder, puts the checker and the manager on one object
 * and steps the world once. The conditions then go straight to the checker, or inside the tests to
 * the manager. Allocations are read just before and after the timed loop, so setup is not charged,
 * and a run with an unexpected result is reported as an error.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"

namespace {

using namespace orvane::cloud;

// Fills the common save with 300 counters under "total"/"total". The
// framework's own counters come first, as a player's first launch writes them.
void Fill(orvane::common::CommonSaveHolder& save) {
  for (const char* name : {"activeTimeTotal", "lastActivationTime", "gameplayTime", "appActivationCount",
                           "appLaunchCount", "levelsLaunched"})
    save.gameStatistics.Stat(name, "total", "total").StatValue = 1000;
  for (int i = 0; i < 294; ++i)
    save.gameStatistics.Stat("counter" + std::to_string(i), "total", "total").StatValue = i;
  save.appStatistics.FirstVersion = 1000000;
  save.appStatistics.LastVersion = 1020300;
}

// Builds a condition with a lower bound only, the bound itself included: a minimum of 1 accepts 1
// and everything above.
CloudCondition Condition(const char* variable, int min) {
  CloudCondition c;
  c.conditionVariable = variable;
  OrvRangeInt range;
  range.hasMinimum = true, range.min = min, range.isMinInclusive = true;
  c.variableRange = range;
  return c;
}

// The constructor's order matters: the save is installed before it is fetched and filled, and both
// components are on the object before the world's step.
struct Scene {
  Scene() : scope(world) {
    // Keeps messages below warning level from adding their cost to the timings.
    logging::SetLevel(logging::Level::Warn);
    orvane::common::CommonDataHolder& holder = *orvane::common::CommonDataHolder::Instance();
    holder.SetSave(std::make_shared<orvane::common::CommonSaveHolder>(), "Configs/Common/CommonSaveHolder");
    save = holder.GetSave<orvane::common::CommonSaveHolder>();
    Fill(*save);
    engine::Object* object = engine::Object::Create("cloud");
    checker = object->AddComponent<CloudConditionChecker>();
    manager = object->AddComponent<ABtestManager>();
    world.Step(0.01f);
    CloudBackendPlayerState::Instance()->abTestingId = 42;
  }
  // Must stay declared above scope, which is built from it; members are constructed in this order
  // and destroyed in reverse.
  engine::World world;
  engine::World::Scope scope;
  std::shared_ptr<orvane::common::CommonSaveHolder> save;
  CloudConditionChecker* checker = nullptr;
  ABtestManager* manager = nullptr;
};

// Goal: under 300 ns and no allocation for eight numeric conditions.
void BM_CheckEightConditions(benchmark::State& state) {
  Scene scene;
  const std::vector<CloudCondition> conditions = {
      Condition("gameplayTime", 0),    Condition("appLaunchCount", 1), Condition("levelsLaunched", 0),
      Condition("loginCount", 0),      Condition("firstVersion", 0),   Condition("currentVersion", 0),
      Condition("activeTimeTotal", 0), Condition("amountSpent", 0)};
  bool held = true;
  const std::uint64_t before = bench::Allocations();
  // The call stands left of the &&, so it is made in every iteration even after one has returned
  // false. The other way round, a failure would leave an empty loop to be timed.
  for (auto _ : state) held = scene.checker->checkConditions(conditions) && held;
  // The max keeps the divisor at 1 or more, should the loop not have run.
  state.counters["allocs/check"] = static_cast<double>(bench::Allocations() - before) /
                                   static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  if (!held) state.SkipWithError("the conditions should hold");
}
BENCHMARK(BM_CheckEightConditions)->Unit(benchmark::kNanosecond);

// Goal: under 20 us for six tests with four conditions each, allocating only
// the run's records.
void BM_AssignSixTests(benchmark::State& state) {
  Scene scene;
  // Owns the tests, while setup.abtests holds plain pointers to them. Moving a unique_ptr into the
  // vector does not move the test, so those pointers stay valid.
  std::vector<std::unique_ptr<ABtest>> tests;
  ABTestSetup setup;
  for (int i = 0; i < 6; ++i) {
    auto test = std::make_unique<ABtest>();
    test->id = "Test" + std::to_string(i);
    test->isEnabled = true;
    // The latest date the type allows, so that the tests do not run out by date.
    test->endDate.SetMillisecondsSince1970(orvane::common::SerializedDateTime::MaxMilliseconds);
    OrvRangeInt low, high;
    // The two ranges meet at 50, which the high one claims through its inclusive minimum. The
    // scene's abTestingId of 42 lies below that, in the low range.
    low.hasMaximum = true, low.max = 50;
    high.hasMinimum = true, high.min = 50, high.isMinInclusive = true;
    test->variants = {{"lowVariant", "none", low}, {"highVariant", "none", high}};
    test->conditions = {Condition("gameplayTime", 0), Condition("loginCount", 0), Condition("IAPCount", 0),
                        Condition("lastVersion", 0)};
    setup.abtests.push_back(test.get());
    tests.push_back(std::move(test));
  }
  // The second start: every record is carried over from the save.
  scene.save->SetAppliedTests(scene.manager->processABtests(setup));
  std::size_t records = 0;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    orvane::common::AppliedABTests result = scene.manager->processABtests(setup);
    records = result.AppliedTests.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["allocs/run"] = static_cast<double>(bench::Allocations() - before) /
                                 static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  // One record per test is expected; fewer would mean that the loop had timed less work than six
  // assignments.
  if (records != 6) state.SkipWithError("every test should keep its record");
}
BENCHMARK(BM_AssignSixTests)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
