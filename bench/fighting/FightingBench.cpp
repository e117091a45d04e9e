#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/TargetController.hpp"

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

constexpr int kPairs = 100;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBurnSlot = 2;
// A burn is tried every four seconds, but its cooldown is six: each character
// burns once in eight seconds, and the fight's burns repeat every 480 frames.
constexpr int kCycleFrames = 480;

// 200 shipped players in pairs, 20 m apart on one floor, each facing its
// opponent 1.6 m away: each finds the other with its cone search, and the
// automatic attack, the damage shares, a burn cast every few seconds and the
// health regeneration run on. Nobody dies: a character below 40 % health is
// healed back to full.
class Duels {
 public:
  Duels() : scope_(world_) {
    gralmok::EnsureFightingComponents();
    engine::ProjectSettings::Load(world_);  // the layer names the targeting masks use
    engine::Object* floor = engine::Object::Create("Floor");
    floor->AddComponent<engine::BoxCollider>()->SetSize({220.0f, 1.0f, 220.0f});
    floor->GetTransform().SetPosition({100.0f, -0.5f, 100.0f});
    auto burn = engine::Resources::Load<engine::Template>("Skills/Burn");
    for (int i = 0; i < kPairs; ++i) {
      const glm::vec3 at{static_cast<float>(i % 10) * 20.0f, 1.01f, static_cast<float>(i / 10) * 20.0f};
      Spawn(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), burn.get());
      Spawn(at + glm::vec3(0.0f, 0.0f, 1.6f), glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)),
            burn.get());
    }
    world_.Step(0.0f);
    for (Fighter& f : fighters_) f.targets->StartCheckForTarget();
  }

  void Frame() {
    ++frame_;
    for (std::size_t i = 0; i < fighters_.size(); ++i) {
      Fighter& f = fighters_[i];
      if (f.health->CurrentHealth() < 0.4f * f.health->MaxHealth()) f.health->Restore();
      // One burn per character every four seconds, spread over the frames.
      if ((frame_ + static_cast<int>(i) * 7) % 240 == 0) f.skills->UseSkill(kBurnSlot);
    }
    world_.Step(kFrame);
  }

  // Steps one cycle on (untimed) and gives the fewest routines that ran at
  // the end of any of its frames: what runs all the time, without the burns,
  // timers and casts that come and go.
  std::size_t FewestRoutinesOverACycle() {
    std::size_t fewest = Routines();
    for (int i = 0; i < kCycleFrames; ++i) {
      Frame();
      fewest = std::min(fewest, Routines());
    }
    return fewest;
  }

  std::size_t Routines() { return world_.Objects().Scheduler().RunningCount(); }
  int LockedCount() const {
    int n = 0;
    for (const Fighter& f : fighters_) n += f.targets->LockedTarget() ? 1 : 0;
    return n;
  }
  std::size_t Records() const {
    std::size_t n = 0;
    for (const Fighter& f : fighters_) n += f.damage->GetDamageDealers()->size();
    return n;
  }

 private:
  struct Fighter {
    common::HealthController* health;
    gralmok::DamageController* damage;
    gralmok::GralSkillController* skills;
    gralmok::TargetController* targets;
  };

  void Spawn(const glm::vec3& at, const glm::quat& facing, const engine::Template* burn) {
    engine::Object* o = engine::InstantiateTemplate("Characters/Player");
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetRotation(facing);
    Fighter f{o->GetComponent<common::HealthController>(), o->GetComponent<gralmok::DamageController>(),
              o->GetComponent<gralmok::GralSkillController>(), o->GetComponent<gralmok::TargetController>()};
    // The reach the size controller gives a player's body.
    f.skills->attackRange = 1.0f;
    f.skills->SetActiveSkill(kBurnSlot, burn);
    fighters_.push_back(f);
  }

  engine::World world_;
  engine::World::Scope scope_;
  std::vector<Fighter> fighters_;
  int frame_ = 0;
};

void BM_TwoHundredCharactersFightingInPairs(benchmark::State& state) {
  Duels duels;
  // Long enough for every context, record and modifier pool to have grown.
  for (int i = 0; i < 2 * kCycleFrames; ++i) duels.Frame();
  const std::size_t routinesBefore = duels.FewestRoutinesOverACycle();
  std::uint64_t frames = 0;
  bench::TraceAllocationsFromEnv();
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    duels.Frame();
    ++frames;
  }
  const std::uint64_t allocations = bench::Allocations() - before;
  bench::TraceAllocations(0);  // only the measured frames' allocations are traced
  // Routines that never end, gained over the measured frames: 0 in a steady
  // fight. The running count swings by a thousand within a cycle (every
  // burn, its timer, its damage ticks and every cast come and go), so what is
  // compared is the floor of a cycle before and of one after.
  state.counters["routines_gained"] =
      static_cast<double>(duels.FewestRoutinesOverACycle()) - static_cast<double>(routinesBefore);
  state.counters["locked"] = static_cast<double>(duels.LockedCount());
  state.counters["records"] = static_cast<double>(duels.Records());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_TwoHundredCharactersFightingInPairs)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
