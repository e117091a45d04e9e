// Frame cost of the engine core: per-frame hooks of many components, many
// routines waiting on time, and the allocations a steady-state frame makes
// (counted by the benchmarks' allocation counter).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "BareFrameHooks.hpp"
#include "bench/support/AllocationCounter.hpp"
#include "bench/support/BaselineReport.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/World.hpp"

namespace {

constexpr int kCount = 10000;
constexpr float kDt = 1.0f / 60.0f;

class Spinner : public engine::Component {
 public:
  float angle = 0.0f;
  void OnFrame() override { angle += 90.0f * GetWorld().GetTime().deltaTime; }
};

class Waiter : public engine::Component {
 public:
  int wakes = 0;
  engine::Routine Loop(float period) {
    for (;;) {
      co_await engine::WaitSeconds{period};
      ++wakes;
    }
  }
};

// The figure of each benchmark's last (longest) run, printed after all ran.
std::map<std::string, double>& AllocationFigures() {
  static std::map<std::string, double> figures;
  return figures;
}

void Report(benchmark::State& state, const char* what, std::uint64_t allocations, int items = kCount) {
  const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  AllocationFigures()[what] = perFrame;
  state.counters["allocs_per_frame"] = perFrame;
  state.counters["ns_per_item"] =
      benchmark::Counter(static_cast<double>(items) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameWith10kFrameComponents(benchmark::State& state) {
  engine::World world;
  {
    engine::World::Scope scope(world);
    for (int i = 0; i < kCount; ++i) engine::Object::Create("spinner")->AddComponent<Spinner>();
  }
  for (int i = 0; i < 10; ++i) world.Step(kDt);  // start everything, warm the lists
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) world.Step(kDt);
  Report(state, "10k frame components", bench::Allocations() - before);
}
BENCHMARK(BM_FrameWith10kFrameComponents)->Unit(benchmark::kMicrosecond);

// The bare baseline of the frame above: the same turn of 10k objects through
// a virtual call, the objects allocated back to back and the frame time read
// from one place, without a world around them.
void BM_BareVirtualLoop10k(benchmark::State& state) {
  std::vector<benchcore::BareSpinner> storage(kCount);
  std::vector<benchcore::BareFrameHook*> hooks;
  for (benchcore::BareSpinner& s : storage) hooks.push_back(&s);
  float deltaTime = kDt;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(deltaTime);
    for (benchcore::BareFrameHook* h : hooks) h->OnFrame(deltaTime);
    benchmark::ClobberMemory();
  }
  Report(state, "bare virtual loop", bench::Allocations() - before);
}
BENCHMARK(BM_BareVirtualLoop10k)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10kRoutinesWaitingOnSeconds(benchmark::State& state) {
  engine::World world;
  {
    engine::World::Scope scope(world);
    for (int i = 0; i < kCount; ++i) {
      auto* w = engine::Object::Create("waiter")->AddComponent<Waiter>();
      // Periods from 0.5 s to 2.5 s: a few hundred wake up in any frame.
      w->StartRoutine(w->Loop(0.5f + 2.0f * static_cast<float>(i % 97) / 96.0f));
    }
  }
  for (int i = 0; i < 200; ++i) world.Step(kDt);  // every routine has woken and waited again
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) world.Step(kDt);
  Report(state, "10k routines on seconds", bench::Allocations() - before);
  state.counters["running"] = static_cast<double>(world.Objects().Scheduler().RunningCount());
}
BENCHMARK(BM_FrameWith10kRoutinesWaitingOnSeconds)->Unit(benchmark::kMicrosecond);

// The worst case: every routine resumes every frame.
void BM_FrameWith10kRoutinesEachFrame(benchmark::State& state) {
  struct EveryFrame : engine::Component {
    int wakes = 0;
    engine::Routine Loop() {
      for (;;) {
        co_await engine::WaitFrame{};
        ++wakes;
      }
    }
  };
  engine::World world;
  {
    engine::World::Scope scope(world);
    for (int i = 0; i < kCount; ++i) {
      auto* w = engine::Object::Create("waiter")->AddComponent<EveryFrame>();
      w->StartRoutine(w->Loop());
    }
  }
  for (int i = 0; i < 10; ++i) world.Step(kDt);
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) world.Step(kDt);
  Report(state, "10k routines every frame", bench::Allocations() - before);
}
BENCHMARK(BM_FrameWith10kRoutinesEachFrame)->Unit(benchmark::kMicrosecond);

// Short routines started and ended every frame reuse their frames' memory.
void BM_FrameStarting1kShortRoutines(benchmark::State& state) {
  struct Starter : engine::Component {
    int done = 0;
    engine::Routine Short() {
      co_await engine::WaitFrame{};
      ++done;
    }
    void OnFrame() override {
      for (int i = 0; i < 1000; ++i) StartRoutine(Short());
    }
  };
  engine::World world;
  {
    engine::World::Scope scope(world);
    engine::Object::Create("starter")->AddComponent<Starter>();
  }
  for (int i = 0; i < 10; ++i) world.Step(kDt);
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) world.Step(kDt);
  Report(state, "1k short routines started per frame", bench::Allocations() - before, 1000);
}
BENCHMARK(BM_FrameStarting1kShortRoutines)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  engine::World world;
  world.Step(kDt);
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) world.Step(kDt);
  Report(state, "empty frame", bench::Allocations() - before);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

int main(int argc, char** argv) {
  const int rc = benchsupport::RunWithBaselines(
      argc, argv, {{"BM_FrameWith10kFrameComponents", "BM_BareVirtualLoop10k", ""}});
  if (rc != 0) return rc;
  for (const auto& [what, perFrame] : AllocationFigures())
    std::printf("allocations per steady-state frame, %s: %.3f (goal 0)\n", what.c_str(), perFrame);
  return 0;
}
