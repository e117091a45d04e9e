#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"

namespace {

using namespace orvane;

// Four players already on the victim's record table, hitting it in turn: the
// steady state of a fight, where every hit only updates a record and lowers
// health (which is announced on the message bus).
void BM_DealDamageOnAnExistingRecord(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  gralmok::EnsureFightingComponents();
  common::CharacterCache* attackers[4] = {};
  for (common::CharacterCache*& a : attackers) {
    engine::Object* o = engine::Object::Create("player");
    a = o->AddComponent<common::CharacterCache>();
    o->AddComponent<common::HealthController>();
  }
  engine::Object* victim = engine::Object::Create("victim");
  victim->AddComponent<common::CharacterCache>();
  auto* health = victim->AddComponent<common::HealthController>();
  health->maxHealth = 1e6f;
  health->currentHealth = 1e6f;
  auto* damage = victim->AddComponent<gralmok::DamageController>();
  world.Step(0.0f);
  for (common::CharacterCache* a : attackers) damage->DealDamage(a, 1.0f);

  std::uint64_t hits = 0;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    damage->DealDamage(attackers[hits & 3u], 1.0f);
    // Back to full long before it could die; rare enough not to count.
    if ((++hits & 0xFFFFu) == 0) health->Restore();
  }
  const std::uint64_t allocations = bench::Allocations() - before;
  benchmark::DoNotOptimize(health->CurrentHealth());
  state.counters["records"] = static_cast<double>(damage->GetDamageDealers()->size());
  state.counters["allocs_per_hit"] = static_cast<double>(allocations) / static_cast<double>(hits);
}
BENCHMARK(BM_DealDamageOnAnExistingRecord);

}  // namespace

BENCHMARK_MAIN();
