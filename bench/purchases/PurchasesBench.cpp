#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/currencies/PurchaseData.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/GralSaveController.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace {

using namespace orvane;
using namespace orvane::gralmok;

// A backend that only counts what it is asked.
struct CountingCloud : IPurchaseCloud {
  // The only call that leaves a trace; the others do nothing or return fixed answers, such as
  // cloud saving being enabled and no error scene showing.
  void Save(const common::PlayerSaveRequest&) override { ++saves; }
  void ForceSave(bool) override {}
  bool StoreSaveOnDevice() override { return true; }
  void CancelSave(bool) override {}
  void StartRegularSave(float) override {}
  void StopRegularSave() override {}
  bool IsCloudSaveEnabled() override { return true; }
  bool HasConnectedOnStart() override { return true; }
  bool IsInErrorHandlingScene() override { return false; }
  bool IsLoadingErrorHandlingScene() override { return false; }
  common::SerializedDateTime GetCurrentDateTime() override { return {}; }
  const cloud::DynamicCloudConfig& Timings() override { return timings; }
  std::string ProfileId() override { return {}; }
  void SendPlayerStatistics() override {}
  void LoadErrorHandlingScene(cloud::CloudErrorSource, const cloud::CloudResult&) override {}
  std::uint64_t saves = 0;
  cloud::DynamicCloudConfig timings;
};

void BM_GemChangeThroughSaveTriggers(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  CountingCloud cloud;
  // Installed before the two singletons are first asked for here, so they find this backend from
  // the start.
  IPurchaseCloud::Install(&cloud);
  GralIAPMediator::Instance();
  GralSaveController::Instance();
  world.Step(0.1f);
  PlayerRPGController& player = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  const std::string gems = "gems";
  player.OnCurrencyChange.Invoke(gems, 1);  // warm up
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) player.OnCurrencyChange.Invoke(gems, 1);
  state.counters["allocs_per_event"] = static_cast<double>(bench::Allocations() - before) /
                                       static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  // A total since the backend was created, so saves from the first step and the warm-up call are
  // included.
  state.counters["saves"] = static_cast<double>(cloud.saves);
  // The backend is a local declared after world and is therefore destroyed before it; taking it
  // out first leaves no pointer to a dead object.
  IPurchaseCloud::Install(nullptr);
}
BENCHMARK(BM_GemChangeThroughSaveTriggers);

// One spend of an item's cost where the player holds 8 pools, cycling over
// them so the lookup meets every position.
void BM_SpendFrom8MoneyPools(benchmark::State& state) {
  common::MoneyPoolStorage pools;
  std::vector<common::Currency> costs;
  for (int i = 0; i < 8; ++i) {
    // Each pool starts with 1,000,000,000 and loses 1 every eighth round, so it would take 8
    // billion spends to run dry.
    pools.AddToPool(common::Currency("currency" + std::to_string(i), 1'000'000'000), 1e6f);
    costs.emplace_back("currency" + std::to_string(i), 1);
  }
  std::size_t next = 0;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(pools.TakeFromPool(costs[next]));
    // The mask wraps the index because 8 is a power of two: (7 + 1) & 7 = 0. Another pool count
    // would need another way to wrap.
    next = (next + 1) & 7;
  }
  state.counters["allocs_per_spend"] = static_cast<double>(bench::Allocations() - before) /
                                       static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_SpendFrom8MoneyPools);

void BM_RegisterPurchaseInto1000Entries(benchmark::State& state) {
  common::PurchaseData data;
  const std::vector<common::Currency> rewards{common::Currency("gems", 100)};
  for (int i = 0; i < 1000; ++i)
    data.RegisterPurchase(99, "Handful of gems", "gems1", "com.orvane.gralmok.gems1", "Customisation",
                          {i * 1000LL, 0.0f}, {i * 1000LL + 500, 0.0f}, i, rewards);
  // Starts beyond the last seeded purchase, which runs from 999,000 to 999,500, so the times keep
  // rising.
  std::int64_t t = 1'000'000;
  for (auto _ : state) {
    data.RegisterPurchase(99, "Handful of gems", "gems1", "com.orvane.gralmok.gems1", "Customisation",
                          {t, 0.0f}, {t + 500, 0.0f}, 7, rewards);
    // Takes the last entry off again so the history doesn't grow with the number of rounds; this
    // removal is part of the measured time.
    data.PurchaseHistory().pop_back();
    ++t;
  }
  state.counters["entries"] = static_cast<double>(data.PurchaseHistory().size());
}
BENCHMARK(BM_RegisterPurchaseInto1000Entries);

}  // namespace
BENCHMARK_MAIN();
