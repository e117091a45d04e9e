/*
 * Times one frame of a world in which a thousand characters strike each other in a ring, and
 * counts the heap allocations of a warmed-up frame. Arena builds one shared action, one shared
 * skill and a reusable context per character. Its Frame starts the strikes that fall due and then
 * steps the world once. The benchmark runs frames untimed first, then reports allocations, load
 * and the damage on one character beside the time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/SelfReactionTargetCommand.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/RestoreLifeCommand.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/SkillDamageCommand.hpp"

namespace {

using namespace orvane;

constexpr int kCharacters = 1000;
constexpr int kFramesPerSecond = 60;
constexpr float kFrame = 1.0f / kFramesPerSecond;

// 1,000 characters, each hitting the next one with a three-command action
// (damage, a delayed self-heal, a self-target search) once a second, spread
// evenly over the frames of a second.
class Arena {
 public:
  Arena() : scope_(world_) {
    gralmok::EnsureFightingComponents();
    engine::Object* holder = engine::Object::Create("templates");
    // Switched off before the action is built beneath it, so the template hangs under an inactive
    // parent from the start.
    holder->SetActive(false);
    engine::Object* t = engine::Object::Create("Strike", &holder->GetTransform());
    action_ = t->AddComponent<common::Action>();
    auto* damage = t->AddComponent<gralmok::SkillDamageCommand>();
    damage->parameterName = "Attack";
    damage->defenceName = "Defence";
    auto* heal = t->AddComponent<gralmok::RestoreLifeCommand>();
    heal->instantHeal = "InstantHeal";
    heal->delay = 0.3f;
    t->AddComponent<common::SelfReactionTargetCommand>()->refreshRate = 30.0f;

    // These parameter names must match the names set on the commands above: "Attack" for the
    // damage, "InstantHeal" for the heal. "Defence" has no entry here and stands only in the
    // characters' stats below.
    auto skill = std::make_shared<gralmok::SkillData>();
    gralmok::SkillParameterData attack;
    attack.parameterName = "Attack";
    attack.baseValue = 1.0f;
    gralmok::SkillParameterData instant;
    instant.parameterName = "InstantHeal";
    instant.baseValue = 0.01f;
    skill->skillParameters = {attack, instant};
    skill_ = skill;

    // Forty characters to a row, two units apart: number 41 stands at x = 2, z = 2.
    for (int i = 0; i < kCharacters; ++i) {
      engine::Object* o = engine::Object::Create("c");
      o->GetTransform().SetPosition(
          {static_cast<float>(i % 40) * 2.0f, 0.0f, static_cast<float>(i / 40) * 2.0f});
      Slot s;
      s.cache = o->AddComponent<common::CharacterCache>();
      o->AddComponent<common::ModifierController>();
      o->AddComponent<common::CharacterStatsProvider>()->stats.stats = {{"Attack", 1.0f}, {"Defence", 0.1f}};
      auto* health = o->AddComponent<common::HealthController>();
      // Near 1e9 neighbouring floats are 64 apart, so taking off a few points can round away to
      // nothing. Health is no measure of the hits here, which is why DamageTakenByFirst reads the
      // damage record.
      health->maxHealth = 1e9f;
      health->currentHealth = 1e9f;
      o->AddComponent<gralmok::DamageController>();
      s.params = std::make_shared<common::ActionParams>();
      s.numbers = std::make_shared<common::SkillParameters>();
      slots_.push_back(std::move(s));
    }
    // Runs after the loop because the stats are filled in only after the ModifierController has
    // been added.
    for (auto& s : slots_) s.cache->GetObject().GetComponent<common::ModifierController>()->Recalculate();
    manager_ = common::ActionManager::Instance();
  }

  void Frame() {
    const int phase = frame_ % kFramesPerSecond;
    // Every character strikes once in 60 frames. Phase 0 takes 0, 60, up to 960, which is 17
    // strikes; phases 40 to 59 take 16, and together they make 1,000.
    for (int i = phase; i < kCharacters; i += kFramesPerSecond) Strike(i);
    world_.Step(kFrame);
    ++frame_;
  }
  std::size_t Characters() const { return slots_.size(); }
  // What the first character took, as its damage record holds it: shows the
  // hits really land.
  float DamageTakenByFirst() const {
    // Character 0 is struck only by character 999, first in frame 39, so the warm-up already
    // leaves a record to read.
    const auto& records =
        *slots_[0].cache->GetObject().GetComponent<gralmok::DamageController>()->GetDamageDealers();
    return records.empty() ? 0.0f : records[0].share.Damage;
  }

 private:
  struct Slot {
    common::CharacterCache* cache = nullptr;
    common::ActionParamsPtr params;
    std::shared_ptr<common::SkillParameters> numbers;
  };
  void Strike(int i) {
    Slot& s = slots_[static_cast<std::size_t>(i)];
    common::CharacterCache* victim = slots_[static_cast<std::size_t>((i + 1) % kCharacters)].cache;
    // The character's context is reused run after run, as a skill keeps its own.
    common::ActionParamsFactory::Refill(*s.params, &s.cache->GetObject(), &victim->GetObject(),
                                        s.cache->GetCachedComponent<common::IStatsProvider>());
    gralmok::Skill::FillContext(*s.params, skill_, 1, s.numbers);
    manager_->ExecuteAction(action_, s.params, true);
  }

  // Must stay declared before scope_, which is built from it and has to end before the world is
  // destroyed.
  engine::World world_;
  engine::World::Scope scope_;
  common::Action* action_ = nullptr;
  common::ActionManager* manager_ = nullptr;
  std::shared_ptr<const gralmok::SkillData> skill_;
  std::vector<Slot> slots_;
  int frame_ = 0;
};

void BM_ThousandCharactersOneActionPerSecond(benchmark::State& state) {
  Arena arena;
  // Two seconds to fill the pools and reserve every buffer.
  for (int i = 0; i < 2 * kFramesPerSecond; ++i) arena.Frame();
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    arena.Frame();
    ++frames;
  }
  // Read before the counters are filled in, as adding entries to their map allocates too.
  const std::uint64_t allocations = bench::Allocations() - before;
  state.counters["first_damage_taken"] = arena.DamageTakenByFirst();
  state.counters["characters"] = static_cast<double>(arena.Characters());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["actions_per_frame"] = static_cast<double>(kCharacters) / kFramesPerSecond;
}
BENCHMARK(BM_ThousandCharactersOneActionPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
