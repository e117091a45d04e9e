#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/Skill.hpp"

namespace orvane::gralmok {
namespace {

using common::CharacterCache;

// Folds values into a 64-bit FNV-1a hash.
class StateHash {
 public:
  void Add(std::int64_t v) {
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    for (unsigned char b : bytes) {
      hash_ ^= b;
      hash_ *= 0x100000001b3ull;
    }
  }
  // Quantised, so a difference in the last bits of a float does not count
  // while any visible drift does.
  void Add(float v) { Add(static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1000.0))); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// One player and four wolves on a floor for 30 s of game time: scripted
// walking, melee hits with their critical rolls from the world's seeded
// random, heals with their timed guard. The state of every character is
// hashed at every frame.
std::uint64_t RunScenario(std::uint64_t seed) {
  engine::World world;
  engine::World::Scope scope(world);
  EnsureFightingComponents();
  world.GetRandom().SetSeed(seed);

  engine::Object* floor = engine::Object::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
  floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});

  std::vector<CharacterCache*> characters;
  const auto spawn = [&](const char* path, glm::vec3 at) {
    engine::Object* o = engine::InstantiateTemplate(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return;
    o->GetTransform().SetPosition(at);
    characters.push_back(o->GetComponent<CharacterCache>());
  };
  spawn("Characters/Player", {0.0f, 1.01f, 0.0f});
  for (int i = 0; i < 4; ++i) spawn("Characters/Wolf", {2.0f + 1.5f * static_cast<float>(i), 1.01f, 1.0f});
  if (characters.size() != 5) return 0;

  auto* manager = common::ActionManager::Instance();
  common::Action* melee = manager->GetTemplate("Actions/MeleeHit");
  common::Action* heal = manager->GetTemplate("Actions/Heal");
  const auto meleeSkill = engine::Resources::Load<SkillData>("Skills/Data/BasicAttack");
  const auto healSkill = engine::Resources::Load<SkillData>("Skills/Data/Heal");
  const auto cast = [&](CharacterCache* caster, CharacterCache* target, common::Action* action,
                        const std::shared_ptr<SkillData>& skill) {
    auto p = common::ActionParamsFactory::CreateActionParams(
        &caster->GetObject(), &target->GetObject(), caster->GetCachedComponent<common::IStatsProvider>());
    Skill::FillContext(*p, skill, 1, std::make_shared<common::SkillParameters>());
    manager->ExecuteAction(action, p);
  };

  StateHash hash;
  constexpr int kFrames = 600;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
      auto* mover = characters[i]->GetCachedComponent<common::IMovementController>();
      const int phase = (frame / 40 + static_cast<int>(i)) % 4;
      if (mover) mover->SetInput(phase == 3 ? 0.0f : 1.0f, phase == 1 ? 0.5f : (phase == 2 ? -0.5f : 0.0f));
    }
    CharacterCache* player = characters[0];
    if (frame % 10 == 0) cast(player, characters[1 + (frame / 10) % 4], melee, meleeSkill);
    if (frame % 15 == 5) cast(characters[1 + (frame / 15) % 4], player, melee, meleeSkill);
    if (frame % 90 == 45) cast(player, player, heal, healSkill);
    world.Step(1.0f / 20.0f);

    for (CharacterCache* c : characters) {
      const glm::vec3 p = c->GetTransform().Position();
      hash.Add(p.x);
      hash.Add(p.y);
      hash.Add(p.z);
      if (auto* health = c->GetCachedComponent<common::HealthController>()) hash.Add(health->CurrentHealth());
      if (auto* modifiers = c->GetCachedComponent<common::ModifierController>()) {
        hash.Add(static_cast<std::int64_t>(modifiers->ModifierCount()));
        for (const auto& stat : modifiers->GetStats()->Stats()) hash.Add(stat.Value());
      }
    }
  }
  // The run must really fight and walk, or its hash proves little.
  EXPECT_GT(glm::length(characters[0]->GetTransform().Position() - glm::vec3(0.0f, 1.01f, 0.0f)), 1.0f);
  float wolvesHealth = 0.0f;
  for (std::size_t i = 1; i < characters.size(); ++i)
    wolvesHealth += characters[i]->GetCachedComponent<common::HealthController>()->CurrentHealth();
  EXPECT_LT(wolvesHealth, 4 * 60.0f);
  return hash.Value();
}

// Changed only on purpose, with the change that moves it named in the
// commit: any other drift means runs are no longer reproducible.
constexpr std::uint64_t kGoldenHash = 0xd273a407f539d039ull;

TEST(Determinism, TheSameSeedGivesTheSameRunTwice) { EXPECT_EQ(RunScenario(7), RunScenario(7)); }

TEST(Determinism, TheSeedReachesTheRun) { EXPECT_NE(RunScenario(7), RunScenario(8)); }

TEST(Determinism, TheGoldenRunHasNotDrifted) {
  EXPECT_EQ(RunScenario(7), kGoldenHash) << std::hex << "0x" << RunScenario(7);
}

}  // namespace
}  // namespace orvane::gralmok
