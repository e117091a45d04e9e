#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"

namespace {

using orvane::gralmok::CloudDataParserGenerated;

// The shipped configs in the shipped data holder, and their document.
struct Shipped {
  Shipped() : scope(world) {
    logging::SetLevel(logging::Level::Warn);  // the import's information lines are not what is timed
    parser = engine::Object::Create("parser")->AddComponent<CloudDataParserGenerated>();
    document = parser->ExportGlobalConfig();
  }
  engine::World world;
  engine::World::Scope scope;
  CloudDataParserGenerated* parser = nullptr;
  std::string document;
};

// Goal: under 300 us per import of the shipped document.
void BM_ImportShippedGlobalConfig(benchmark::State& state) {
  Shipped shipped;
  bool ok = true;
  for (auto _ : state) ok = shipped.parser->ImportGlobalConfig(std::string_view(shipped.document)).Ok() && ok;
  if (!ok) state.SkipWithError("the shipped document did not import cleanly");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(shipped.document.size()));
}
BENCHMARK(BM_ImportShippedGlobalConfig)->Unit(benchmark::kMicrosecond);

// Goal: under 100 us per export, streaming into one growing text.
void BM_ExportShippedGlobalConfig(benchmark::State& state) {
  Shipped shipped;
  const std::uint64_t before = bench::Allocations();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = shipped.parser->ExportGlobalConfig();
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["allocs/export"] = static_cast<double>(bench::Allocations() - before) /
                                    static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportShippedGlobalConfig)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
