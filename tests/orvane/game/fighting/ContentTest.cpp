/*
 * Runs the shipped characters, actions and skills against each other and checks the numbers and
 * side effects their data gives. A typical test makes a player and a wolf with Spawn, or with
 * Build when it needs their models, pairs them in a context from Cast, has the action manager
 * execute an action, and lets time pass with RunFor. Effects that start at once are checked before
 * any frame runs, delayed and timed ones after it. The expected values mirror the data, so a
 * change of balance there needs the same change here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/ModifierPool.hpp"
#include "orvane/common/actions/StatsController.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/labels/InGameLabelReusable.hpp"
#include "orvane/common/presentation/MaterialManager.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "tests/orvane/common/characters/PlacedCharacter.hpp"

namespace orvane::gralmok {
namespace {

using common::CharacterCache;

// The characters, actions and skills shipped under data/Resources.
class ContentTest : public ::testing::Test {
 protected:
  // The types must be registered before a template is instantiated, or its components are reported
  // as unknown.
  ContentTest() : scope_(world_) { EnsureFightingComponents(); }
  // Gives null when the template cannot be instantiated; the tests assert on the result before
  // they use it.
  CharacterCache* Spawn(const char* path, glm::vec3 at) {
    engine::Object* o = engine::InstantiateTemplate(path);
    if (!o) return nullptr;
    o->GetTransform().SetPosition(at);
    return o->GetComponent<CharacterCache>();
  }
  // Builds the context an action runs with: both characters, the caster's stats and the skill's
  // parameters at level 1. The skill is just the source of numbers here. Which action runs is the
  // caller's choice, so the action and skill paths have to be kept in step. Each call gets its own
  // parameter object, so two casts never share values.
  common::ActionParamsPtr Cast(CharacterCache* caster, CharacterCache* target, const char* skillPath) {
    auto p = common::ActionParamsFactory::CreateActionParams(
        &caster->GetObject(), &target->GetObject(), caster->GetCachedComponent<common::IStatsProvider>());
    Skill::FillContext(*p, engine::Resources::Load<SkillData>(skillPath), 1,
                       std::make_shared<common::SkillParameters>());
    return p;
  }
  // Reads the current value, modifiers included. Nothing is checked on the way, so the character
  // needs a stats provider and the stat must exist.
  float Stat(CharacterCache* c, const char* name) {
    return c->GetCachedComponent<common::IStatsProvider>()->GetStats()->GetStat(name)->Value();
  }
  void RunFor(float seconds) {
    // Rounds to the nearest whole frame of 0.1 s. A quotient such as 0.3 / 0.1 may land just below
    // 3, and plain truncation would then lose a frame. Less than 0.05 s runs no frame at all.
    const int frames = static_cast<int>(seconds / 0.1f + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Step(0.1f);
  }

  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(ContentTest, CharactersComeFromTheirTemplatesWithTheirParts) {
  logging::Capture capture;
  CharacterCache* player = Spawn("Characters/Player", {0, 1.01f, 0});
  CharacterCache* wolf = Spawn("Characters/Wolf", {5, 1.01f, 0});
  ASSERT_NE(player, nullptr);
  ASSERT_NE(wolf, nullptr);
  EXPECT_FALSE(capture.Contains("unknown component type")) << "every component type is registered";
  // Caches are registered at the end of a frame, so the registry is asked only after one has run.
  RunFor(0.1f);
  auto* registry = common::CharacterCaches::Instance();
  EXPECT_EQ(registry->GetPlayerCache(), player);
  // Comparing the whole list also shows that the player is not counted among the NPCs.
  EXPECT_EQ(registry->NPCCaches(), std::vector<CharacterCache*>{wolf});

  auto* handles = player->GetCachedComponent<common::HandleController>();
  ASSERT_NE(handles, nullptr);
  ASSERT_NE(handles->GetHandle(common::HandleType::Head), nullptr);
  EXPECT_EQ(handles->GetHandle(common::HandleType::Head)->GetObject().Name(), "Head");
  EXPECT_EQ(handles->GetHandle(common::HandleType::Head)->Parent(), &player->GetTransform());
  EXPECT_NE(player->GetCachedComponent<common::IMovementController>(), nullptr);
  EXPECT_NE(player->GetCachedComponent<common::ModifierController>(), nullptr);
  EXPECT_FLOAT_EQ(Stat(player, "Attack"), 10.0f);
  EXPECT_FLOAT_EQ(wolf->GetCachedComponent<common::HealthController>()->MaxHealth(), 60.0f);

  // The wolf's kind data builds its model under the core object.
  auto data = engine::Resources::Load<common::SpecificCharacterData>("Characters/WolfData");
  ASSERT_NE(data, nullptr);
  engine::Object* built = common::CharacterFactory::CreateCharacter(
      engine::Resources::Load<engine::Template>("Characters/Wolf").get(), data);
  ASSERT_NE(built, nullptr);
  engine::Transform* model = built->GetComponent<common::CharacterInitializer>()->ModelRoot();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetObject().Name(), "WolfModel");
}

TEST_F(ContentTest, MeleeHitDamagesAfterItsDelayAndHealAddsATimedGuard) {
  CharacterCache* player = Spawn("Characters/Player", {0, 1.01f, 0});
  CharacterCache* wolf = Spawn("Characters/Wolf", {2, 1.01f, 0});
  ASSERT_TRUE(player && wolf);
  auto* manager = common::ActionManager::Instance();
  common::Action* melee = manager->GetTemplate("Actions/MeleeHit");
  common::Action* heal = manager->GetTemplate("Actions/Heal");
  ASSERT_NE(melee, nullptr);
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(manager->GetTemplate("Actions/MeleeHit"), melee) << "built once";

  auto* wolfHealth = wolf->GetCachedComponent<common::HealthController>();
  manager->ExecuteAction(melee, Cast(player, wolf, "Skills/Data/BasicAttack"));
  EXPECT_FLOAT_EQ(wolfHealth->CurrentHealth(), 60.0f) << "the hit lands after its delay";
  RunFor(0.3f);
  // The test leaves the critical roll to chance, so both outcomes have to be accepted: 15 less 10%
  // is 13.5, and a critical hit makes it 27.
  const float dealt = 60.0f - wolfHealth->CurrentHealth();
  // 10 × 1.5 less the wolf's 10% defence, or twice that on a critical hit.
  EXPECT_TRUE(std::abs(dealt - 13.5f) < 1e-3f || std::abs(dealt - 27.0f) < 1e-3f) << dealt;

  auto* playerHealth = player->GetCachedComponent<common::HealthController>();
  playerHealth->Damage(50.0f);
  manager->ExecuteAction(heal, Cast(player, player, "Skills/Data/Heal"));
  // 50 of 100 are left after the damage, and the heal gives back 30% of the maximum, 30.
  EXPECT_FLOAT_EQ(playerHealth->CurrentHealth(), 80.0f);
  // The guard adds 0.3 to the player's own 0.2. It still holds after 2.5 s and is gone by 3.5 s,
  // so the two runs below close in on its end from both sides.
  EXPECT_NEAR(Stat(player, "Defence"), 0.5f, 1e-4f);
  RunFor(2.5f);
  EXPECT_NEAR(Stat(player, "Defence"), 0.5f, 1e-4f);
  RunFor(1.0f);
  EXPECT_NEAR(Stat(player, "Defence"), 0.2f, 1e-4f);
  // The stat alone could return to its old value with a spent modifier still attached; the count
  // rules that out.
  EXPECT_EQ(player->GetCachedComponent<common::ModifierController>()->ModifierCount(), 0u);
}

// A character built with its kind data, so that its model (animator,
// renderers) exists.
CharacterCache* Build(const char* templatePath, const char* dataPath, glm::vec3 at) {
  auto data = engine::Resources::Load<common::SpecificCharacterData>(dataPath);
  // The pointer that Load returns lives until the end of this whole call, so the raw pointer taken
  // from it stays valid while the character is created.
  engine::Object* built = common::CharacterFactory::CreateCharacter(
      engine::Resources::Load<engine::Template>(templatePath).get(), data);
  if (!built) return nullptr;
  built->GetTransform().SetPosition(at);
  return built->GetComponent<CharacterCache>();
}

TEST_F(ContentTest, TheHowlStunsWithATintAStunLabelAndStarsUntilItsTimeIsUp) {
  CharacterCache* player = Build("Characters/Player", "Characters/PlayerData", {0, 1.01f, 0});
  CharacterCache* wolf = Build("Characters/Wolf", "Characters/WolfData", {2, 1.01f, 0});
  ASSERT_TRUE(player && wolf);
  RunFor(0.2f);
  auto* manager = common::ActionManager::Instance();
  // The howl is split in two: this action sets the animation trigger on the caster, and a second
  // one, run on each target, does the stunning.
  manager->ExecuteAction(manager->GetTemplate("Actions/HowlCast"), Cast(player, player, "Skills/Data/Howl"));
  EXPECT_TRUE(player->GetCachedComponent<common::CharacterAnimationController>()->GetAnimator()->IsTriggerSet(
      "Howl"));

  const auto* model = wolf->GetObject().GetComponentInChildren<common::CharacterModelInfo>();
  ASSERT_NE(model, nullptr);
  ASSERT_FALSE(model->lodRenderers.empty());
  // The tint is followed on the first level-of-detail renderer, which exists because the wolf was
  // made by Build.
  engine::Renderer* skin = model->lodRenderers[0].Get();
  auto* materials = quality::MaterialManager::Instance();
  auto* mover = wolf->GetCachedComponent<common::IMovementController>();
  ASSERT_NE(mover, nullptr);

  manager->ExecuteAction(manager->GetTemplate("Actions/Howl"), Cast(player, wolf, "Skills/Data/Howl"));
  // No frame has run since the howl, so the modifier, the halted movement, the tint, the label and
  // the stars must all be in place when ExecuteAction returns.
  EXPECT_EQ(wolf->GetCachedComponent<common::ModifierController>()->ModifierCount(), 1u);
  EXPECT_FALSE(mover->MovementEnabled());
  EXPECT_EQ(materials->StackDepth(skin), 1u) << "tinted";
  auto* head = wolf->GetCachedComponent<common::HandleController>()->GetHandle(common::HandleType::Head);
  std::vector<common::InGameLabelReusable*> labels;
  // Label and stars hang below the head handle, so the search starts there and not at the wolf's
  // root.
  head->GetObject().GetComponentsInChildren<common::InGameLabelReusable>(labels);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->Text(), "Stunned!");
  EXPECT_EQ(labels[0]->Type(), common::InGameLabelType::StunEffect);
  std::vector<quality::ParticleReusable*> stars;
  head->GetObject().GetComponentsInChildren<quality::ParticleReusable>(stars);
  EXPECT_EQ(stars.size(), 1u);

  // The player stunned too cannot use skills until it ends.
  manager->ExecuteAction(manager->GetTemplate("Actions/Howl"), Cast(wolf, player, "Skills/Data/Howl"));
  EXPECT_FALSE(player->GetCachedComponent<SkillController>()->skillsEnabled);

  RunFor(2.5f);  // 2 s at level 1
  // Each effect has to be undone when the stun ends. One left behind would keep the wolf rooted or
  // tinted, or the player without skills, for good.
  EXPECT_EQ(wolf->GetCachedComponent<common::ModifierController>()->ModifierCount(), 0u);
  EXPECT_TRUE(mover->MovementEnabled());
  EXPECT_EQ(materials->StackDepth(skin), 0u);
  EXPECT_TRUE(player->GetCachedComponent<SkillController>()->skillsEnabled);
}

TEST_F(ContentTest, FrostSpitFreezesAndSlowsStoneSkinHardensAndRegenerationHeals) {
  CharacterCache* player = Build("Characters/Player", "Characters/PlayerData", {0, 1.01f, 0});
  CharacterCache* wolf = Build("Characters/Wolf", "Characters/WolfData", {2, 1.01f, 0});
  ASSERT_TRUE(player && wolf);
  RunFor(0.2f);
  auto* manager = common::ActionManager::Instance();
  manager->ExecuteAction(manager->GetTemplate("Actions/FrostSpit"),
                         Cast(player, wolf, "Skills/Data/FrostSpit"));
  EXPECT_FLOAT_EQ(Stat(wolf, "MovementSpeed"), 3.0f) << "half of 6";
  EXPECT_EQ(player->GetComponent<common::StatsController>()->FreezeEffectCount(), 1u)
      << "the freeze is held by the caster's stats";
  // 3.2 s outlasts both the slowing of the wolf and the freeze kept in the player's stats; the two
  // are separate records and must both go.
  RunFor(3.2f);
  EXPECT_FLOAT_EQ(Stat(wolf, "MovementSpeed"), 6.0f);
  EXPECT_EQ(player->GetComponent<common::StatsController>()->FreezeEffectCount(), 0u);

  manager->ExecuteAction(manager->GetTemplate("Actions/StoneSkin"),
                         Cast(player, wolf, "Skills/Data/StoneSkin"));
  // The wolf is the target in the context, yet it is the caster's Defence that goes from 0.2 to
  // 0.4, while the wolf keeps its 0.1 below.
  EXPECT_NEAR(Stat(player, "Defence"), 0.4f, 1e-4f) << "doubled on the caster itself";
  EXPECT_NEAR(Stat(player, "MovementSpeed"), 5.6f, 1e-3f) << "truncated to four decimals";
  EXPECT_EQ(Stat(wolf, "Defence"), 0.1f);

  auto* health = player->GetCachedComponent<common::HealthController>();
  // Leaves 40 of 100. Two seconds at 5 a second bring it to 50, and the margin of 0.6 allows for
  // about a tenth of a second of healing more or less.
  health->Damage(60.0f);
  manager->ExecuteAction(manager->GetTemplate("Actions/Regeneration"),
                         Cast(player, player, "Skills/Data/Regeneration"));
  RunFor(2.0f);
  // Half a point a second per point of Attack (10).
  EXPECT_NEAR(health->CurrentHealth(), 50.0f, 0.6f);
  // Six seconds have now passed. The full 25 points bring health to about 65, well short of the
  // maximum, so a steady value in the next second means the effect has ended and not that health
  // is full.
  RunFor(4.0f);
  const float healed = health->CurrentHealth();
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), healed) << "over after 5 s";
}

TEST_F(ContentTest, TheBurnBurnsForItsDurationAndTheLifeStealBiteHealsTheBiter) {
  CharacterCache* player = Build("Characters/Player", "Characters/PlayerData", {0, 1.01f, 0});
  CharacterCache* wolf = Build("Characters/Wolf", "Characters/WolfData", {1.5f, 1.01f, 0});
  ASSERT_TRUE(player && wolf);
  RunFor(0.2f);
  auto* manager = common::ActionManager::Instance();
  auto* wolfHealth = wolf->GetCachedComponent<common::HealthController>();
  const float full = wolfHealth->CurrentHealth();
  manager->ExecuteAction(manager->GetTemplate("Actions/Burn"), Cast(player, wolf, "Skills/Data/Burn"));
  EXPECT_FLOAT_EQ(wolfHealth->CurrentHealth(), full - 0.5f)
      << "0.5 of Attack 10 a second, the first tenth at once";
  // Runs a little past the 3 s so that the last tick is surely in; the margin below covers one
  // tick of 0.5.
  RunFor(3.2f);
  EXPECT_NEAR(wolfHealth->CurrentHealth(), full - 15.0f, 0.6f) << "5 a second for 3 s";
  const float burnt = wolfHealth->CurrentHealth();
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(wolfHealth->CurrentHealth(), burnt) << "over with its modifier";

  auto* health = player->GetCachedComponent<common::HealthController>();
  health->Damage(30.0f);
  const float hurt = health->CurrentHealth();
  manager->ExecuteAction(manager->GetTemplate("Actions/LifeStealBite"),
                         Cast(player, wolf, "Skills/Data/LifeStealBite"));
  RunFor(0.3f);
  // The bite's own damage is only shown to have landed. The exact figure is asked of the heal
  // below.
  EXPECT_LT(wolfHealth->CurrentHealth(), burnt);
  // 10 × 1.2 less the wolf's defence of 0.1, of which 0.3 comes back.
  EXPECT_NEAR(health->CurrentHealth(), hurt + 3.24f, 1e-3f);
}

// The second burn wears the modifier of the first again, taken back by the
// pool when the first ended, and burns exactly as much.
TEST_F(ContentTest, ASecondBurnWearsTheFirstBurnsModifierAgainAndBurnsTheSame) {
  CharacterCache* player = Build("Characters/Player", "Characters/PlayerData", {0, 1.01f, 0});
  CharacterCache* wolf = Build("Characters/Wolf", "Characters/WolfData", {1.5f, 1.01f, 0});
  ASSERT_TRUE(player && wolf);
  RunFor(0.2f);
  auto* manager = common::ActionManager::Instance();
  auto* wolfHealth = wolf->GetCachedComponent<common::HealthController>();
  // The pool counts its free modifiers by template, so this one is loaded to ask about the burn's
  // alone.
  const auto burnModifier = engine::Resources::Load<engine::Template>("Modifiers/Burn");
  ASSERT_NE(burnModifier, nullptr);
  common::ModifierPool& pool = common::ModifierPool::Of(world_);
  const float full = wolfHealth->CurrentHealth();

  manager->ExecuteAction(manager->GetTemplate("Actions/Burn"), Cast(player, wolf, "Skills/Data/Burn"));
  // Kept to compare by address later: the second burn must wear this very object and not an equal
  // one.
  common::Modifier* first = wolf->GetObject().GetComponentInChildren<common::Modifier>();
  ASSERT_NE(first, nullptr);
  // Longer than the 3 s burn, so the modifier has ended and is back in the pool when it is
  // counted.
  RunFor(4.0f);
  const float firstBurn = full - wolfHealth->CurrentHealth();
  // Without this lower bound, two burns that did no damage at all would pass the comparison at the
  // end.
  EXPECT_GT(firstBurn, 10.0f);
  EXPECT_EQ(pool.FreeCount(*burnModifier), 1u);

  // Puts health back to where the first burn began, so both losses are measured from the same
  // value.
  wolfHealth->Restore();
  manager->ExecuteAction(manager->GetTemplate("Actions/Burn"), Cast(player, wolf, "Skills/Data/Burn"));
  EXPECT_EQ(wolf->GetObject().GetComponentInChildren<common::Modifier>(), first);
  // None is free while the wolf wears it, and one is free again at the end, so the second burn has
  // not made the pool grow.
  EXPECT_EQ(pool.FreeCount(*burnModifier), 0u);
  RunFor(4.0f);
  EXPECT_FLOAT_EQ(full - wolfHealth->CurrentHealth(), firstBurn);
  EXPECT_EQ(pool.FreeCount(*burnModifier), 1u);
}

TEST_F(ContentTest, TheArenasFrostTrapPlaysItsBurstSoundAndLabelOnWhoeverWalksIn) {
  engine::ProjectSettings::Load(world_);
  engine::Scenes::Of(world_).Load("Arena");
  // A frame of no length lets the scene's objects start without any game time passing.
  world_.Step(0.0f);
  // The label pool the gameplay scene of every mode brings along.
  ASSERT_NE(engine::InstantiateTemplate("UI/Labels/InGameLabels"), nullptr);
  ASSERT_NE(orvane::testing::PlaceCharacter("Player", {0, 0.05f, 0}), nullptr);
  RunFor(0.2f);
  ASSERT_TRUE(quality::ParticleManager::hasInstance());
  ASSERT_TRUE(common::InGameLabelController::hasInstance());
  auto* labels = common::InGameLabelController::Instance();
  engine::Object* player = engine::FindObject("Player");
  ASSERT_NE(player, nullptr);
  // Nothing may be shown while the player stands at the origin; the single label counted below
  // then has to come from the trap.
  EXPECT_EQ(labels->ShownCount(), 0u);
  // Puts the player straight onto the trap instead of walking it there. The three frames that
  // follow give the contact time to be noticed and the effects time to appear.
  player->GetTransform().SetPosition({-10.0f, 0.05f, -10.0f});
  RunFor(0.3f);
  EXPECT_EQ(labels->ShownCount(), 1u);
  std::vector<quality::ParticleReusable*> bursts;
  // Searching below the player shows that the burst is attached to the one who walked in, not left
  // at the trap.
  player->GetComponentsInChildren<quality::ParticleReusable>(bursts);
  EXPECT_EQ(bursts.size(), 1u);
}

}  // namespace
}  // namespace orvane::gralmok
