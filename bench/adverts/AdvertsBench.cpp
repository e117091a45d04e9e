/*
 * Times the in-house advert path, from document import and export to the choice of adverts for a
 * player, and separately one frame of the FPS counter. Adverts builds a world, a parser and a list
 * of generated adverts, then exports that list once to get the document the import benchmark
 * reads. The import and eligibility runs check their results and mark the benchmark as failed when
 * they are wrong, so a fast but broken run is not reported as a good time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/cloud/splittests/SaveStatisticsSource.hpp"
#include "orvane/common/application/FpsCounter.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfigParser.hpp"
#include "orvane/game/adverts/InHouseAdEligibility.hpp"

namespace {

namespace gralmok = orvane::gralmok;
namespace cloud = orvane::cloud;

// Three conditions that all hold, so a test runs every one of them.
std::vector<cloud::CloudCondition> Conditions(int count) {
  std::vector<cloud::CloudCondition> conditions(static_cast<std::size_t>(count));
  // One name per condition, so count may be at most 3; the callers pass 1 or 3.
  const char* variables[] = {"levelsLaunched", "gameplayTime", "appLaunchCount"};
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    conditions[i].conditionVariable = variables[i];
    cloud::OrvRangeInt range;
    range.hasMinimum = true, range.min = 0, range.isMinInclusive = true;
    // The upper bound differs per condition, 1000, 1001 and 1002, and the 5 that Statistics
    // answers lies inside each range.
    range.hasMaximum = true, range.max = 1000 + static_cast<int>(i), range.exactNumbers = {1, 2};
    conditions[i].variableRange = range;
  }
  return conditions;
}

gralmok::InHouseAdConfig Advert(int index, int conditions) {
  gralmok::InHouseAdConfig ad;
  // Seven game names and seven priorities repeat over the list while the ids stay unique: index 9
  // gives "Game 2", priority 2 and "ad9".
  ad.targetGameName = "Game " + std::to_string(index % 7);
  ad.iTunesProviderID = "1000" + std::to_string(index);
  ad.iD = "ad" + std::to_string(index);
  ad.priority = static_cast<gralmok::InHouseAdPriority>(index % 7);
  ad.isEnabled = true;
  // Has to contain the app id that the eligibility benchmark asks about, or its count of passed
  // adverts falls short.
  ad.specificIncludedApps = {"com.orvane.gralmok", "com.orvane.other"};
  ad.platforms = {"android"};
  ad.showFreeUsers = ad.showPaidUsers = true;
  ad.targetUrlAndroid =
      "https://play.google.com/store/apps/details?id=com.orvane.game" + std::to_string(index);
  ad.timeFromAppLaunch = 30.5f;
  ad.timeBetweenDisplays = 120;
  ad.displayProbalilityOverRegularAds = 0.25f;
  ad.maxDisplayCount = 5;
  ad.conditions = Conditions(conditions);
  ad.pictureFilenames = {"a.png", "b.png"};
  return ad;
}

// Answers every statistic with the same 5 and drops writes, so the timing includes no real lookup
// and no run changes the next.
class Statistics : public cloud::SaveStatisticsSource {
 public:
  std::int64_t GetStatistic(std::string_view, std::string_view, std::string_view) override { return 5; }
  void SetStatistic(std::string_view, std::string_view, std::string_view, std::int64_t) override {}
  int FirstVersion() override { return 0; }
  int LastVersion() override { return 0; }
};

struct Adverts {
  Adverts(int count, int conditions) : scope(world) {
    logging::SetLevel(logging::Level::Warn);  // the parser's information lines are not what is timed
    parser = engine::Object::Create("ads")->AddComponent<gralmok::GlobalInHouseAdConfigParser>();
    for (int i = 0; i < count; ++i) asset.inHouseAds.push_back(Advert(i, conditions));
    asset.graphicsUrl = "https://cdn.orvane.example/ads";
    // Comes last because the text is a snapshot: adverts or a URL set on the asset afterwards
    // would not be in it.
    document = parser->ExportCustomData(asset);
  }
  // Declared before scope so that it is built first and destroyed last; the constructor body
  // creates its objects while that scope is open.
  engine::World world;
  engine::World::Scope scope;
  gralmok::GlobalInHouseAdConfigParser* parser = nullptr;
  gralmok::GlobalInHouseAdConfig asset;
  std::string document;
};

// Goal: under 1 ms per import of a 100-advert document; the argument is
// the conditions per advert.
void BM_ImportInHouseAdDocument(benchmark::State& state) {
  Adverts adverts(100, static_cast<int>(state.range(0)));
  gralmok::GlobalInHouseAdConfig target;
  bool ok = true;
  // The import stands left of && so that it still runs after an earlier failure; the other way
  // round, one failure would leave the remaining iterations timing nothing.
  for (auto _ : state) ok = adverts.parser->ImportCustomData(target, adverts.document).Ok() && ok;
  // The same target is filled again in every iteration, so the size check also catches an import
  // that adds to the old list: two rounds would give 200.
  if (!ok || target.inHouseAds.size() != 100) state.SkipWithError("the document did not import cleanly");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(adverts.document.size()));
  state.counters["bytes"] = static_cast<double>(adverts.document.size());
}
BENCHMARK(BM_ImportInHouseAdDocument)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Goal: under 300 us per export of the same document.
void BM_ExportInHouseAdDocument(benchmark::State& state) {
  Adverts adverts(100, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = adverts.parser->ExportCustomData();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ExportInHouseAdDocument)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Goal: under 20 us for one attempt: the game and player tests over 50
// adverts of three conditions each, all of which pass.
void BM_EligibilityOverFiftyAdverts(benchmark::State& state) {
  Adverts adverts(50, 3);
  Statistics statistics;
  // Installs a pointer to a local object, so it has to be taken out again before this function
  // returns.
  cloud::SaveStatisticsSource::Install(&statistics);
  orvane::common::CommonDataHolder::Instance()->SetSave(std::make_shared<orvane::common::CommonSaveHolder>(),
                                                        "Configs/Common/CommonSaveHolder");
  auto* checker = engine::Object::Create("checker")->AddComponent<cloud::CloudConditionChecker>();
  int passed = 0;
  for (auto _ : state) {
    // Reset for each attempt, so the check after the loop sees the last attempt's count and not a
    // running total. Each advert adds 1 only if both tests pass, and a failed game test skips the
    // player test.
    passed = 0;
    for (const gralmok::InHouseAdConfig& ad : adverts.asset.inHouseAds)
      passed += gralmok::InHouseAdEligibility::IsAdEnabledForThisGame(ad, "com.orvane.gralmok") &&
                gralmok::InHouseAdEligibility::IsAdEnabledForThisPlayer(ad, checker);
    benchmark::DoNotOptimize(passed);
  }
  // SkipWithError only marks the run and does not return, so the statistics source below is still
  // removed.
  if (passed != 50) state.SkipWithError("not every advert passed");
  cloud::SaveStatisticsSource::Install(nullptr);
}
BENCHMARK(BM_EligibilityOverFiftyAdverts)->Unit(benchmark::kMicrosecond);

// Goal: under 20 ns per frame, no allocation (an interval ends every 30 frames).
void BM_FpsCounterFrame(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  orvane::common::FpsCounter* counter = orvane::common::FpsCounter::Instance();
  float heard = 0;
  counter->OnFpsChanged.Add([&heard](float fps) { heard = fps; });
  // A hundred frames cover three whole intervals of 30, so the listener has been called and
  // first-time allocations are over before counting starts.
  for (int i = 0; i < 100; ++i) counter->Count(1.0f / 60, 1.0f);
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    counter->Count(1.0f / 60, 1.0f);
    benchmark::DoNotOptimize(counter->fps);
  }
  // The right side of an assignment is evaluated first, so the allocation count is read before the
  // counter map creates this entry. The max keeps the divisor at 1 or more.
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) /
                                   static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_FpsCounterFrame);

}  // namespace

BENCHMARK_MAIN();
