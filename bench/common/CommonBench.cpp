/*
 * Measures a two-argument broadcast to ten listeners and the reads and writes of the SafeInt and
 * SafeFloat wrappers. Each benchmark prepares its values before the loop, and compiler barriers
 * keep the measured work from being optimised away.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeInt.hpp"

namespace {

using orvane::common::Messenger;
using orvane::common::SafeFloat;
using orvane::common::SafeInt;

// Each broadcast below adds 3 to total (amount 2 plus id 1), so a listener has a result to keep.
struct Target {
  float total = 0.0f;
  void OnDamaged(int id, float amount) { total += amount + static_cast<float>(id); }
};

void BM_BroadcastTwoArgsToTenListeners(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  Target targets[10];
  for (Target& t : targets) Messenger<int, float>::AddListener("OnCharacterDamaged", &t, &Target::OnDamaged);
  Messenger<int, float>::Broadcast("OnCharacterDamaged", 1, 2.0f);  // warm
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    Messenger<int, float>::Broadcast("OnCharacterDamaged", 1, 2.0f);
  }
  state.counters["allocs_per_broadcast"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(targets[9].total);
}
BENCHMARK(BM_BroadcastTwoArgsToTenListeners);

void BM_SafeIntReadWrite(benchmark::State& state) {
  SafeInt value(17);
  for (auto _ : state) {
    // Makes the compiler assume value may have changed, so the read happens on each pass;
    // ClobberMemory then forces the write out to memory.
    benchmark::DoNotOptimize(value);
    value.SetValue(value.Value() + 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SafeIntReadWrite);

// Each write depends on the previous read: the latency of the chain.
void BM_SafeFloatReadWrite(benchmark::State& state) {
  // Goes 1.25, 1.75, 2.25 and so on: short fractions, which stay off the slow path timed further
  // down.
  SafeFloat value(1.25f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    value.SetValue(value.Value() + 0.5f);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SafeFloatReadWrite);

// Writes of independent values, the way stats and parameters are filled.
void BM_SafeFloatWrite(benchmark::State& state) {
  float inputs[64];
  for (int i = 0; i < 64; ++i) inputs[i] = 0.37f * static_cast<float>(i) + 1.0f;
  SafeFloat values[64];
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index, so pass 64 writes slot 0 again; it works because 64 is a power of
    // two.
    values[i & 63].SetValue(inputs[i & 63]);
    ++i;
  }
  benchmark::DoNotOptimize(values);
}
BENCHMARK(BM_SafeFloatWrite);

// Values with more than four decimals take the slow path of the cut.
void BM_SafeFloatWriteLongFraction(benchmark::State& state) {
  float inputs[64];
  // i + 1 keeps the first input off the whole number 1.0: it is about 1.1234567.
  for (int i = 0; i < 64; ++i) inputs[i] = 0.1234567f * static_cast<float>(i + 1) + 1.0f;
  SafeFloat values[64];
  std::size_t i = 0;
  for (auto _ : state) {
    values[i & 63].SetValue(inputs[i & 63]);
    ++i;
  }
  benchmark::DoNotOptimize(values);
}
BENCHMARK(BM_SafeFloatWriteLongFraction);

void BM_SafeFloatRead(benchmark::State& state) {
  SafeFloat value(1.25f);
  for (auto _ : state) {
    // Without this the compiler could read once and reuse the result.
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(value.Value());
  }
}
BENCHMARK(BM_SafeFloatRead);

}  // namespace

BENCHMARK_MAIN();
