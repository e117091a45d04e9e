/*
 * Checks the damage and healing commands against characters, a skill and a configuration made in
 * code, so the shipped balance plays no part. Template puts a command on an action under an
 * inactive holder, Context supplies source, target and the skill's values at a level, and the
 * action manager runs the one with the other. Results are read from three places: the victim's
 * health, the value left in the context, and the announcements that the fixture's listeners
 * collect. Those collections grow through a whole test, so a test either clears them or counts
 * totals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/RestoreHealthCommand.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/RestoreLifeCommand.hpp"
#include "orvane/game/fighting/RestorePartialHealthCommand.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/SkillDamageCommand.hpp"

namespace orvane::gralmok {
namespace {

using common::ActionParams;
using common::ActionParamsPtr;
using common::CharacterCache;

class DamageTest : public ::testing::Test {
 protected:
  DamageTest() : scope_(world_) {
    holder_ = engine::Object::Create("holder");
    // The holder is switched off so that the actions made below it serve as templates and do not
    // come to life in the world themselves.
    holder_->SetActive(false);
    attacker_ = Character("attacker", {{"Attack", 10.0f}, {"CriticalChance", 0.0f}});
    victim_ = Character("victim", {{"Defence", 0.2f}});
    skill_ = std::make_shared<SkillData>();
    SkillParameterData attack;
    attack.parameterName = "Attack";
    attack.baseValue = 1.5f;
    // Added for each level above the first: level 1 gives 1.5 and level 3 gives 1.5 + 2 × 0.5 =
    // 2.5.
    attack.valuePerLevel = 0.5f;
    SkillParameterData heal;
    heal.parameterName = "InstantHeal";
    heal.baseValue = 0.3f;
    skill_->skillParameters = {attack, heal};
    auto config = std::make_shared<PlayerGlobalConfig>();
    // The critical factor comes from this shared configuration. Setting it here is what turns a
    // hit of 12 into one of 24.
    config->criticalDamageBase = 2.0f;
    GameConfigManager::Instance()->Set(config);

    // The amount announced is what is left after the critical factor and defence, not the raw hit.
    common::Messenger<CharacterCache*, CharacterCache*, float>::AddListener(
        "OnCharacterDamaged", [this](CharacterCache* a, CharacterCache* v, float d) {
          hits_.push_back({a, v, d});
        });
    common::Messenger<CharacterCache*>::AddListener("OnCharacterCriticalDamage",
                                                    [this](CharacterCache*) { ++criticals_; });
    common::Messenger<CharacterCache*>::AddListener("OnCharacterDeath",
                                                    [this](CharacterCache* c) { deaths_.push_back(c); });
  }

  CharacterCache* Character(const char* name, std::vector<common::StatData> stats) {
    engine::Object* o = engine::Object::Create(name);
    auto* cache = o->AddComponent<CharacterCache>();
    o->AddComponent<common::ModifierController>();
    // Keep this order: the stats are filled in, then recalculated, and health is added after that,
    // so it starts on finished stats. No maximum health is given, and the tests count on 100.
    o->AddComponent<common::CharacterStatsProvider>()->stats.stats = std::move(stats);
    o->GetComponent<common::ModifierController>()->Recalculate();
    o->AddComponent<common::HealthController>();
    o->AddComponent<DamageController>();
    return cache;
  }
  common::HealthController* Health(CharacterCache* c) {
    return c->GetCachedComponent<common::HealthController>();
  }
  common::CharacterStatsProvider* Stats(CharacterCache* c) {
    return c->GetObject().GetComponent<common::CharacterStatsProvider>();
  }

  // An action of one command, made in code.
  template <class C>
  C* Template(common::Action*& action) {
    // Returns the command for the caller to configure and hands out its action by reference. The
    // object's name matters too: the missing parameter message quotes it.
    engine::Object* o = engine::Object::Create("act", &holder_->GetTransform());
    action = o->AddComponent<common::Action>();
    return o->AddComponent<C>();
  }
  // Made anew for each execution, because the command writes its result back into the context.
  ActionParamsPtr Context(CharacterCache* source, CharacterCache* target, int level = 1) {
    auto* provider = source->GetCachedComponent<common::IStatsProvider>();
    ActionParamsPtr p =
        common::ActionParamsFactory::CreateActionParams(&source->GetObject(), &target->GetObject(), provider);
    Skill::FillContext(*p, skill_, level, std::make_shared<common::SkillParameters>());
    return p;
  }

  struct Hit {
    CharacterCache* attacker;
    CharacterCache* victim;
    float damage;
  };

  engine::World world_;
  engine::World::Scope scope_;
  engine::Object* holder_ = nullptr;
  CharacterCache* attacker_ = nullptr;
  CharacterCache* victim_ = nullptr;
  std::shared_ptr<SkillData> skill_;
  std::vector<Hit> hits_;
  int criticals_ = 0;
  std::vector<CharacterCache*> deaths_;
};

TEST_F(DamageTest, DamageFollowsSkillLevelCriticalAndDefence) {
  struct Case {
    const char* name;
    bool canCritical;
    float chance;
    float defence;
    int level;
    float expected;
    int criticals;
  };
  // No case is left to luck. The first has a chance of 5 but a command that may not be critical,
  // and the others that may be use 1.5 or 0, which settle the roll either way.
  const Case cases[] = {
      {"plain", false, 5.0f, 0.2f, 1, 12.0f, 0},           // 10 × 1.5 − 20%
      {"level 3", false, 0.0f, 0.2f, 3, 20.0f, 0},         // 10 × (1.5 + 2 × 0.5) − 20%
      {"always critical", true, 1.5f, 0.2f, 1, 24.0f, 1},  // doubled before defence
      {"never critical", true, 0.0f, 0.2f, 1, 12.0f, 0},   {"no defence", false, 0.0f, 0.0f, 1, 15.0f, 0},
      {"defence over one", false, 0.0f, 1.5f, 1, 0.0f, 0},  // stops the hit, never heals
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hits, criticals and health start afresh for each row; otherwise the exact counts and the
    // distance from 100 below would include earlier rows.
    hits_.clear();
    criticals_ = 0;
    Health(victim_)->Restore();
    Stats(attacker_)->SetStat("CriticalChance", c.chance);
    Stats(victim_)->SetStat("Defence", c.defence);
    common::Action* action = nullptr;
    auto* command = Template<SkillDamageCommand>(action);
    command->parameterName = "Attack";
    command->defenceName = "Defence";
    command->canCritical = c.canCritical;
    command->criticalName = "CriticalChance";
    ActionParamsPtr context = Context(attacker_, victim_, c.level);
    common::ActionManager::Instance()->ExecuteAction(action, context);

    // Starts at a value no hit can produce, so a result that was never written cannot pass for the
    // 0 of the last case.
    float dealt = -1.0f;
    EXPECT_TRUE(context->TryGetFloat(SkillDamageCommand::DAMAGE_DEALT_KEY, dealt));
    EXPECT_FLOAT_EQ(dealt, c.expected);
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_[0].attacker, attacker_);
    EXPECT_EQ(hits_[0].victim, victim_);
    EXPECT_FLOAT_EQ(hits_[0].damage, c.expected);
    EXPECT_EQ(criticals_, c.criticals);
    EXPECT_FLOAT_EQ(Health(victim_)->CurrentHealth(), 100.0f - c.expected);
  }
}

TEST_F(DamageTest, DeathIsAnnouncedOnceAndRevivalHealsAgain) {
  common::Action* action = nullptr;
  auto* command = Template<SkillDamageCommand>(action);
  command->parameterName = "Attack";
  Stats(attacker_)->SetStat("Attack", 80.0f);  // 120 a hit
  auto* manager = common::ActionManager::Instance();
  // The first hit already kills. The other two land on a dead victim: they are still announced as
  // hits, but not as further deaths.
  for (int i = 0; i < 3; ++i) {
    manager->ExecuteAction(action, Context(attacker_, victim_));
    world_.Step(0.1f);
  }
  EXPECT_FALSE(Health(victim_)->IsAlive());
  EXPECT_EQ(deaths_, std::vector<CharacterCache*>{victim_});
  EXPECT_EQ(hits_.size(), 3u);
  const auto& records = *victim_->GetCachedComponent<DamageController>()->GetDamageDealers();
  // Hits by one attacker are gathered in a single record, and its mark for the killing blow
  // survives the later hits on the body.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].share.WholeHealth);

  // A heal does nothing for the dead; a partial restore revives at half.
  common::Action* heal = nullptr;
  Template<RestoreLifeCommand>(heal)->instantHeal = "InstantHeal";
  manager->ExecuteAction(heal, Context(victim_, victim_));
  EXPECT_FLOAT_EQ(Health(victim_)->CurrentHealth(), 0.0f);
  common::Action* revive = nullptr;
  Template<RestorePartialHealthCommand>(revive);
  // Half of 100 is 50. The same heal that did nothing before now adds its 30, which shows that
  // being dead was what stopped it.
  manager->ExecuteAction(revive, Context(attacker_, victim_));
  EXPECT_TRUE(Health(victim_)->IsAlive());
  EXPECT_FLOAT_EQ(Health(victim_)->CurrentHealth(), 50.0f);
  manager->ExecuteAction(heal, Context(victim_, victim_));
  EXPECT_FLOAT_EQ(Health(victim_)->CurrentHealth(), 80.0f);
  common::Action* full = nullptr;
  Template<common::RestoreHealthCommand>(full);
  manager->ExecuteAction(full, Context(attacker_, victim_));
  EXPECT_FLOAT_EQ(Health(victim_)->CurrentHealth(), 100.0f);

  // The guard against repeated deaths must be lifted by a revival, or this one would go
  // unannounced.
  manager->ExecuteAction(action, Context(attacker_, victim_));
  EXPECT_EQ(deaths_.size(), 2u) << "a second death after the revival";
}

TEST_F(DamageTest, MissingPiecesAreReportedAndChangeNothing) {
  logging::Capture capture;
  common::Action* action = nullptr;
  auto* command = Template<SkillDamageCommand>(action);
  command->parameterName = "NoSuchParameter";
  auto* manager = common::ActionManager::Instance();
  auto context = Context(attacker_, victim_);
  manager->ExecuteAction(action, context);
  EXPECT_TRUE(capture.Contains("Missing parameter with name NoSuchParameter in object act"));
  // An unknown parameter counts as zero. The hit still goes through and is announced, with no
  // damage in it.
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_FLOAT_EQ(hits_[0].damage, 0.0f);

  // Has a source but no target. The command reports that and stops before the announcement, so the
  // count stays at the one hit from above.
  auto noTarget = std::make_shared<ActionParams>();
  noTarget->SetSource(&attacker_->GetObject());
  manager->ExecuteAction(action, noTarget);
  EXPECT_TRUE(capture.Contains("No TargetCache found!"));
  EXPECT_EQ(hits_.size(), 1u);
}

}  // namespace
}  // namespace orvane::gralmok
