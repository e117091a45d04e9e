/*
 * Times import and export of two documents, the global config and a filled player save, through
 * one parser component. Each benchmark builds its own fixture before its timed loop; the
 * constructors fill the data and export the document that the import loops feed back in. The
 * export loops report allocations per call as the growth of a shared counter, and the import loops
 * turn a failed import into a benchmark error.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"

namespace {

using orvane::gralmok::CloudDataParserGenerated;
using orvane::gralmok::PlayerSaveHolder;
namespace common = orvane::common;

// The shipped configs in the shipped data holder, and their document.
struct Shipped {
  Shipped() : scope(world) {
    logging::SetLevel(logging::Level::Warn);  // the import's information lines are not what is timed
    parser = engine::Object::Create("parser")->AddComponent<CloudDataParserGenerated>();
    document = parser->ExportGlobalConfig();
  }
  engine::World world;
  // Built from world, so it must stay declared after it; members are destroyed in reverse order,
  // so the scope ends before the world does.
  engine::World::Scope scope;
  CloudDataParserGenerated* parser = nullptr;
  std::string document;
};

// Goal: under 300 us per import of the shipped document.
void BM_ImportShippedGlobalConfig(benchmark::State& state) {
  Shipped shipped;
  bool ok = true;
  // The import stands left of &&, so it still runs after an earlier failure, and one failure keeps
  // ok false to the end.
  for (auto _ : state) ok = shipped.parser->ImportGlobalConfig(std::string_view(shipped.document)).Ok() && ok;
  if (!ok) state.SkipWithError("the shipped document did not import cleanly");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(shipped.document.size()));
}
BENCHMARK(BM_ImportShippedGlobalConfig)->Unit(benchmark::kMicrosecond);

// Goal: under 100 us per export, streaming into one growing text.
void BM_ExportShippedGlobalConfig(benchmark::State& state) {
  Shipped shipped;
  // Read after the fixture, whose constructor has already exported once, so neither setup nor that
  // first export is counted.
  const std::uint64_t before = bench::Allocations();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = shipped.parser->ExportGlobalConfig();
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  // The casts keep fractions, so 150 allocations over 100 iterations read 1.5, and the lower bound
  // of 1 rules out a division by zero.
  state.counters["allocs/export"] = static_cast<double>(bench::Allocations() - before) /
                                    static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportShippedGlobalConfig)->Unit(benchmark::kMicrosecond);

// The shipped save filled like a long-played one: 100 games, 30 purchases
// with their money pools, 300 counters.
struct PlayedSave : Shipped {
  PlayedSave() {
    PlayerSaveHolder& save = *common::CommonDataHolder::Instance()->GetSave<PlayerSaveHolder>().get();
    save.GetCurrencyStorage().GetOrAddCurrency("points", 120345);
    save.GetCurrencyStorage().GetOrAddCurrency("gems", 87);
    for (int i = 0; i < 100; ++i) {
      orvane::gralmok::GameHistoryEntry& game = save.LatestGamesHistory().LatestGames.emplace_back();
      game.TimeStarted = common::SerializedDateTime(1700000000000 + i * 600000LL, 1.0f);
      game.Duration = 300.25f + static_cast<float>(i);
      game.PlayerKills = i % 7;
      game.NpcKills = 20 + i;
      game.XpReceived = 1000 + 13 * i;
      game.AvgFPS = 57.5f;
      game.AvgPing = 83.25f;
    }
    for (int i = 0; i < 30; ++i) {
      // At i = 25 the product is 2160000000, past the range of a 32-bit int, so the LL suffix is
      // needed.
      const common::SerializedDateTime at(1700000000000 + i * 86400000LL, 1.0f);
      // i % 5 gives five ids, gems_0 to gems_4, each used six times over the 30 purchases.
      save.PurchaseData().RegisterPurchase(199, "Gems pack", "gems_" + std::to_string(i % 5), "com.gral.gems",
                                           "Shop", at, at, 3600 * i, {common::Currency("gems", 50 + i)});
    }
    save.PurchaseData().RealMoneyStorage().AddToPool(common::Currency("gems", 1500), 59.7f);
    save.PurchaseData().RealMoneyStorage().AddToPool(common::Currency("points", 90000), 12.5f);
    // Names run from counter0 to counter299, 100 for each last argument: counter99 gets total,
    // counter100 pvp and counter200 coop.
    for (int i = 0; i < 300; ++i)
      save.GameStatistics().SetStatLong("counter" + std::to_string(i), 1000LL * i, "total",
                                        i < 100   ? "total"
                                        : i < 200 ? "pvp"
                                                  : "coop");
    // Has to come last, since the document holds just what was filled in before it.
    saveDocument = parser->ExportPlayerData();
  }
  std::string saveDocument;
};

// Goal: under 40 us per export, allocating only the returned text.
void BM_ExportPlayerSave(benchmark::State& state) {
  PlayedSave played;
  played.parser->ExportPlayerData();  // the parser's writer keeps its buffer from here on
  // Counting starts after the call above, so growth of the writer's buffer stays out of the
  // figure.
  const std::uint64_t before = bench::Allocations();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = played.parser->ExportPlayerData();
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["allocs/export"] = static_cast<double>(bench::Allocations() - before) /
                                    static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportPlayerSave)->Unit(benchmark::kMicrosecond);

// Goal: under 150 us per import, parsing included; every keyed item is found again.
void BM_ImportPlayerSave(benchmark::State& state) {
  PlayedSave played;
  bool ok = true;
  for (auto _ : state) ok = played.parser->ImportPlayerData(std::string_view(played.saveDocument)).Ok() && ok;
  if (!ok) state.SkipWithError("the save did not import cleanly");
  state.counters["bytes"] = static_cast<double>(played.saveDocument.size());
}
BENCHMARK(BM_ImportPlayerSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
