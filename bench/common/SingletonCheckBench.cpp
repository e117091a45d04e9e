// What asking whether a framework singleton exists costs in a world of a
// thousand active objects of four components each (goal: under 20 ns when
// there is none, as in any scene without that manager), and what finding the
// one that is there costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace {

constexpr int kObjects = 1000;

class Absent : public orvane::common::SingletonBehaviour<Absent> {};
class Present : public orvane::common::SingletonBehaviour<Present> {};

class Body : public engine::Component {};
class Brain : public engine::Component {};
class Senses : public engine::Component {};
class Voice : public engine::Component {};

void Populate() {
  for (int i = 0; i < kObjects; ++i) {
    engine::Object* o = engine::Object::Create("creature");
    o->AddComponent<Body>();
    o->AddComponent<Brain>();
    o->AddComponent<Senses>();
    o->AddComponent<Voice>();
  }
}

void BM_MissingSingletonCheck(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  Populate();
  benchmark::DoNotOptimize(Absent::hasInstance());  // the first ask learns the world's types
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(Absent::hasInstance());
  state.counters["allocs"] = static_cast<double>(bench::Allocations() - before);
}
BENCHMARK(BM_MissingSingletonCheck);

// The cached reference is bypassed: this is the find itself.
void BM_FindFirstOfTheOneSingleton(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  Populate();
  engine::Object::Create("Present")->AddComponent<Present>();
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindFirst<Present>());
}
BENCHMARK(BM_FindFirstOfTheOneSingleton);

}  // namespace
