/*
 * Puts one kind of modifier effect after another on characters and checks what it does while on
 * and what is left once it is off. The helpers build an inactive object carrying a Modifier and
 * one effect; adding it to a character's controller with parameters that name a source and a
 * target starts the effect, and removing it must undo the effect. Regeneration gets most of the
 * scenarios, because its rate is worked out from the skill's numbers and the source's live stats,
 * either of which can change between two frames. Those scenarios make a change, step the world and
 * then read the rate, so the order of change, step and check matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/ApplyShaderTintEffect.hpp"
#include "orvane/common/actions/FreezedModifierEffect.hpp"
#include "orvane/common/actions/LockTakingDamageModifierEffect.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/MovementSwitchModifierEffect.hpp"
#include "orvane/common/actions/RegenerationBoostEffect.hpp"
#include "orvane/common/actions/StatsModifierEffect.hpp"
#include "orvane/common/presentation/MaterialManager.hpp"
#include "tests/orvane/common/actions/CommandFixture.hpp"

namespace orvane::common {
namespace {

// Shares the characters, parameters and world of CommandFixture. The scenarios rely on its
// starting values: health 50, Defence 10 and Healing 2.
class ModifierEffectsTest : public CommandFixture {
 protected:
  // An inactive modifier object (not removed by a timer) with the effect.
  template <class Effect, class Setup>
  std::pair<Modifier*, Effect*> MakeModifier(const char* name, Setup setup) {
    engine::Object* o = engine::Object::Create(name);
    auto* m = o->AddComponent<Modifier>();
    // With the timer out of play, a modifier leaves when a scenario removes it, and no duration
    // has to be passed.
    m->autoRemove = false;
    auto* e = o->AddComponent<Effect>();
    // Called before this function returns, so a setup may hold references to its caller's locals.
    setup(*e);
    o->SetActive(false);
    return {m, e};
  }
  template <class Effect>
  std::pair<Modifier*, Effect*> MakeModifier(const char* name) {
    // For effects that work with their default fields; the empty setup leaves them as they are.
    return MakeModifier<Effect>(name, [](Effect&) {});
  }
  // A regeneration of the skill's "PerPoint" a second for each point of the
  // source's "Healing".
  std::pair<Modifier*, RegenerationBoostEffect*> PerPointOfHealing() {
    return MakeModifier<RegenerationBoostEffect>("regen", [](RegenerationBoostEffect& e) {
      e.SetEffectValuePerSecName("PerPoint");
      e.SetEffectBaseParameter("Healing");
    });
  }
  // A change made between two frames and the rate the second should show.
  struct Step {
    const char* what;
    std::function<void()> change;
    float expected;
  };
  // Such a modifier multiplies the stat by 1 plus the number the skill passes under the
  // parameter's name.
  Modifier* Stats(const char* stat, const char* parameter) {
    return MakeModifier<StatsModifierEffect>("stats",
                                             [&](StatsModifierEffect& e) {
                                               e.statName = stat;
                                               e.parameterName = parameter;
                                             })
        .first;
  }
};

// The factor is 1 + the skill's number; without the numbers it is 1 + 1.
TEST_F(ModifierEffectsTest, StatsEffectsScaleTheModifiedValueAndCompound) {
  struct Case {
    const char* name;
    bool withNumbers;
    std::vector<float> boosts;  // one modifier each
    float expected;
  };
  // From a Defence of 10: 10 * 1.25 = 12.5, 10 * 0 = 0, and 10 * 1.2 * 1.2 = 14.4, where adding
  // the two boosts would have given 14. In the first row the 0 isn't passed on; it only makes the
  // list one modifier long.
  const Case cases[] = {
      {"no numbers doubles", false, {0.0f}, 20.0f},
      {"a quarter more", true, {0.25f}, 12.5f},
      {"minus one takes all", true, {-1.0f}, 0.0f},
      {"two of a fifth compound", true, {0.2f, 0.2f}, 14.4f},
  };
  for (const Case& c : cases) {
    Character hero = MakeCharacter(c.name);
    std::vector<Modifier*> added;
    for (std::size_t i = 0; i < c.boosts.size(); ++i) {
      // Each modifier reads a number under its own name, so two of them on one character stay
      // apart.
      const std::string parameter = "Boost" + std::to_string(i);
      Modifier* m = Stats("Defence", parameter.c_str());
      ActionParamsPtr p = c.withNumbers ? Params(hero, hero, {{parameter, c.boosts[i]}})
                                        : ActionParamsFactory::CreateActionParams(hero.object, hero.object);
      hero.modifiers->AddModifier(m, nullptr, p, false);
      added.push_back(m);
    }
    EXPECT_NEAR(hero.Stat("Defence"), c.expected, 1e-4f) << c.name;
    // The base stat must stay at 10 throughout; the effects work on the modified value, so
    // removing them has something to go back to.
    EXPECT_FLOAT_EQ(hero.base->stats.GetStat("Defence")->Value(), 10.0f) << c.name;
    for (Modifier* m : added) hero.modifiers->RemoveModifier(m, nullptr, true);
    EXPECT_FLOAT_EQ(hero.Stat("Defence"), 10.0f) << c.name;
  }
}

TEST_F(ModifierEffectsTest, RegenerationRestoresItsRateOverTheFramesAndFollowsTheSourcesStats) {
  Character healer = MakeCharacter("healer");
  Character hero = MakeCharacter("hero", {3.0f, 0.0f, 0.0f});
  // Run before the modifier is added, so that the last frame's length is a known 0.02 s when the
  // first share is given.
  RunFor(0.1f, 0.02f);
  // With useParameters off the effect uses its own rate, which takes the health from 50 to about
  // 75 in one second. One frame's share is 25 * 0.02 = 0.5, and the tolerance of 0.6 allows for
  // one frame more or less.
  auto [fixed, fixedEffect] = MakeModifier<RegenerationBoostEffect>(
      "fixed", [](RegenerationBoostEffect& e) { e.useParameters = false; });
  hero.modifiers->AddModifier(fixed, nullptr, Params(healer, hero), false);
  RunFor(1.0f, 0.02f);
  // The first frame's share comes at once, at the last frame's length.
  EXPECT_NEAR(hero.health->CurrentHealth(), 75.0f, 0.6f);
  hero.modifiers->RemoveModifier(fixed, nullptr, false);
  // Read after the removal, so that a share given after it would show as a difference.
  const float stopped = hero.health->CurrentHealth();
  RunFor(0.5f, 0.02f);
  EXPECT_FLOAT_EQ(hero.health->CurrentHealth(), stopped);

  // 5 a second per point of the healer's "Healing" (2), then 4 points.
  hero.health->currentHealth = 10.0f;
  // The rate is 5 * 2 = 10 a second, so one second takes the health from 10 to about 20. A frame's
  // share is 0.2, within the tolerance of 0.3.
  auto [scaled, scaledEffect] =
      MakeModifier<RegenerationBoostEffect>("scaled", [](RegenerationBoostEffect& e) {
        e.SetEffectValuePerSecName("PerPoint");
        e.SetEffectBaseParameter("Healing");
      });
  hero.modifiers->AddModifier(scaled, nullptr, Params(healer, hero, {{"PerPoint", 5.0f}}), false);
  RunFor(1.0f, 0.02f);
  EXPECT_FLOAT_EQ(scaledEffect->CurrentPerSecond(), 10.0f);
  EXPECT_NEAR(hero.health->CurrentHealth(), 20.0f, 0.3f);
  // The modifier stays on while the healer's stat changes: 5 * 4 = 20.
  healer.base->SetStat("Healing", 4.0f);
  RunFor(0.1f, 0.02f);
  EXPECT_FLOAT_EQ(scaledEffect->CurrentPerSecond(), 20.0f);
  hero.modifiers->RemoveModifier(scaled, nullptr, false);

  // The skill's numbers change in place (a skill refills its context for
  // each use), or the modifier comes again with another context: the next
  // frame's rate follows either.
  auto numbers = std::make_shared<SkillParameters>();
  numbers->Set("PerPoint", 5.0f);
  ActionParamsPtr context = Params(healer, hero);
  // The context shares this object instead of holding a copy, so a later Set on numbers is seen
  // through it, although the context itself can only read.
  context->Set(ActionParams::SKILL_CONFIG_PARAMETERS, std::shared_ptr<const SkillParameters>(numbers));
  // The same modifier goes on again after its removal. Healing is still 4, so the rate is 5 * 4 =
  // 20.
  hero.modifiers->AddModifier(scaled, nullptr, context, false);
  RunFor(0.1f, 0.02f);
  EXPECT_FLOAT_EQ(scaledEffect->CurrentPerSecond(), 20.0f);
  // 1.5 * 4 = 6, with neither the modifier nor its context touched.
  numbers->Set("PerPoint", 1.5f);
  RunFor(0.05f, 0.02f);
  EXPECT_FLOAT_EQ(scaledEffect->CurrentPerSecond(), 6.0f) << "a number set in place";
  // Setting an unrelated number, or the same value again, must leave the rate at 6.
  numbers->Set("Other", 9.0f);
  numbers->Set("PerPoint", 1.5f);
  RunFor(0.05f, 0.02f);
  EXPECT_FLOAT_EQ(scaledEffect->CurrentPerSecond(), 6.0f);
  // Added again while it is still on, with another context: the rate has to come from the new
  // numbers, 0.5 * 4 = 2, and not from the ones set in place before.
  hero.modifiers->AddModifier(scaled, nullptr, Params(healer, hero, {{"PerPoint", 0.5f}}), false);
  RunFor(0.05f, 0.02f);
  EXPECT_FLOAT_EQ(scaledEffect->CurrentPerSecond(), 2.0f) << "a newer context";
  // The context has no number of that name, and for this effect a missing number counts as 0.
  scaledEffect->SetEffectValuePerSecName("Missing");
  RunFor(0.05f, 0.02f);
  EXPECT_FLOAT_EQ(scaledEffect->CurrentPerSecond(), 0.0f) << "another number asked for";
  hero.modifiers->RemoveModifier(scaled, nullptr, false);

  // A rate of 0 damages by 0: nothing changes.
  hero.health->currentHealth = 40.0f;
  // Here the number exists but is 0, so the rate is 0 * 4 = 0 and the health must stay at 40.
  auto [zero, zeroEffect] = MakeModifier<RegenerationBoostEffect>("zero", [](RegenerationBoostEffect& e) {
    e.SetEffectValuePerSecName("Nothing");
    e.SetEffectBaseParameter("Healing");
  });
  hero.modifiers->AddModifier(zero, nullptr, Params(healer, hero, {{"Nothing", 0.0f}}), false);
  RunFor(0.5f, 0.02f);
  EXPECT_FLOAT_EQ(hero.health->CurrentHealth(), 40.0f);
}

// The source's stat is read once per change, never a frame late: whatever
// changes it (its base stats, a modifier coming or going, the modifier
// coming again from another source), the very next frame's rate follows.
TEST_F(ModifierEffectsTest, RegenerationFollowsEveryChangeOfTheSourcesStatTheFrameAfter) {
  Character healer = MakeCharacter("healer");
  Character other = MakeCharacter("other", {6.0f, 0.0f, 0.0f});
  // A value different from the healer's 2, so that the rate tells which source was read.
  other.base->SetStat("Healing", 7.0f);
  Character hero = MakeCharacter("hero", {3.0f, 0.0f, 0.0f});
  hero.health->currentHealth = 10.0f;
  auto [regen, effect] = PerPointOfHealing();
  hero.modifiers->AddModifier(regen, nullptr, Params(healer, hero, {{"PerPoint", 2.0f}}), false);
  world_.Step(0.02f);
  ASSERT_FLOAT_EQ(effect->CurrentPerSecond(), 4.0f);
  // A second frame with nothing changed, to show that the rate holds when no new reading is called
  // for.
  world_.Step(0.02f);
  ASSERT_FLOAT_EQ(effect->CurrentPerSecond(), 4.0f);

  // Made outside the table, because one step adds it and the next has to remove the same one.
  Modifier* boost = Stats("Healing", "Boost");
  // The steps build on one another, so their order matters. With 2 per point: Healing 3 gives 6;
  // the boost makes it 3 * 1.5 = 4.5, giving 9; without it 6 again; the other source's 7 gives 14;
  // back on the healer 6; with no stat left 0.
  const Step steps[] = {
      {"the base stat", [&] { healer.base->SetStat("Healing", 3.0f); }, 6.0f},
      {"a modifier on the source",
       [&] {
         healer.modifiers->AddModifier(boost, nullptr, Params(healer, healer, {{"Boost", 0.5f}}), false);
       },
       9.0f},
      {"the modifier off again", [&] { healer.modifiers->RemoveModifier(boost, nullptr, false); }, 6.0f},
      {"another source",
       [&] {
         hero.modifiers->AddModifier(regen, nullptr, Params(other, hero, {{"PerPoint", 2.0f}}), false);
       },
       14.0f},
      {"the first source again",
       [&] {
         hero.modifiers->AddModifier(regen, nullptr, Params(healer, hero, {{"PerPoint", 2.0f}}), false);
       },
       6.0f},
      {"the base stat gone",
       [&] {
         // The stats are emptied directly and not through SetStat, so the recalculation is asked
         // for by hand on the next line.
         healer.base->stats.stats.clear();
         healer.modifiers->Recalculate();
       },
       0.0f},
  };
  for (const Step& s : steps) {
    s.change();
    // Exactly one frame for each change: a rate that followed a frame late would still show the
    // previous step's value.
    world_.Step(0.02f);
    EXPECT_FLOAT_EQ(effect->CurrentPerSecond(), s.expected) << s.what;
  }
  // Off, it hears no more; on again, it reads the stat as it is then.
  hero.modifiers->RemoveModifier(regen, nullptr, false);
  // Changed while the modifier is off. This also brings back the stat cleared in the last step,
  // and the rate becomes 2 * 5 = 10.
  healer.base->SetStat("Healing", 5.0f);
  hero.modifiers->AddModifier(regen, nullptr, Params(healer, hero, {{"PerPoint", 2.0f}}), false);
  world_.Step(0.02f);
  EXPECT_FLOAT_EQ(effect->CurrentPerSecond(), 10.0f);
}

// The names may change under a running effect, through its setters or by
// data written over it; the next frame asks for the new ones.
TEST_F(ModifierEffectsTest, RegenerationFollowsItsNamesWhicheverWayTheyChange) {
  Character healer = MakeCharacter("healer");
  Character hero = MakeCharacter("hero", {3.0f, 0.0f, 0.0f});
  hero.health->currentHealth = 10.0f;
  auto [regen, effect] = PerPointOfHealing();
  // Both numbers are in the context from the start, so switching names needs no new parameters.
  hero.modifiers->AddModifier(regen, nullptr, Params(healer, hero, {{"PerPoint", 2.0f}, {"Other", 3.0f}}),
                              false);
  world_.Step(0.02f);
  ASSERT_FLOAT_EQ(effect->CurrentPerSecond(), 4.0f);
  // A plain pointer for the lambdas below, because before C++20 a name from a structured binding
  // can't be captured.
  RegenerationBoostEffect* e = effect;
  // Writes over the live effect as loading data would, past its setters. A field the JSON doesn't
  // name keeps its value. A failed ASSERT leaves this lambda and not the whole test.
  const auto write = [&](const char* fields) {
    ASSERT_TRUE(engine::ReadValue(nlohmann::json::parse(fields), *e).Ok()) << fields;
  };
  // The steps add up: Other with Healing is 3 * 2 = 6, Other with Defence is 3 * 10 = 30, PerPoint
  // with Defence is 2 * 10 = 20, and PerPoint with Healing is 2 * 2 = 4 again.
  const Step steps[] = {
      {"the number's name set", [&] { e->SetEffectValuePerSecName("Other"); }, 6.0f},
      {"the stat's name set", [&] { e->SetEffectBaseParameter("Defence"); }, 30.0f},
      {"the number's name by data", [&] { write(R"({"effectValuePerSecName": "PerPoint"})"); }, 20.0f},
      {"the stat's name by data", [&] { write(R"({"effectBaseParameter": "Healing"})"); }, 4.0f},
  };
  for (const Step& s : steps) {
    s.change();
    world_.Step(0.02f);
    EXPECT_FLOAT_EQ(effect->CurrentPerSecond(), s.expected) << s.what;
  }
}

// A source that loses its cache or its stats has no stat to give: the next
// frame's rate is nothing, as if it had none from the start.
TEST_F(ModifierEffectsTest, RegenerationGivesNothingOnceTheSourcesCacheOrStatsAreGone) {
  struct Case {
    const char* what;
    // Picks the component to destroy on the healer. The stats case picks the modifier controller,
    // since that is where the source's modified stats are read.
    std::function<engine::Component*(const Character&)> gone;
  };
  const Case cases[] = {
      {"the source's cache", [](const Character& c) -> engine::Component* { return c.cache; }},
      {"the source's stats", [](const Character& c) -> engine::Component* { return c.modifiers; }},
  };
  for (const Case& c : cases) {
    // New characters for each case, as the healer loses a component for good.
    Character healer = MakeCharacter("healer");
    Character hero = MakeCharacter("hero", {3.0f, 0.0f, 0.0f});
    hero.health->currentHealth = 10.0f;
    auto [regen, effect] = PerPointOfHealing();
    hero.modifiers->AddModifier(regen, nullptr, Params(healer, hero, {{"PerPoint", 2.0f}}), false);
    world_.Step(0.02f);
    ASSERT_FLOAT_EQ(effect->CurrentPerSecond(), 4.0f) << c.what;
    // Gone before the next frame begins, so the effect has to notice the loss by itself and not
    // use what it read before.
    engine::DestroyImmediate(c.gone(healer));
    world_.Step(0.02f);
    EXPECT_FLOAT_EQ(effect->CurrentPerSecond(), 0.0f) << c.what;
    // The removal has to work too, although the source has already lost its component.
    hero.modifiers->RemoveModifier(regen, nullptr, false);
  }
}

TEST_F(ModifierEffectsTest, RegenerationWithoutTheTargetsCacheOrHealthLogsAndDoesNothing) {
  Character healer = MakeCharacter("healer");
  engine::Object* rock = engine::Object::Create("rock");
  engine::Object* statue = engine::Object::Create("statue");
  statue->AddComponent<CharacterCache>();
  logging::Capture capture;
  // The rock has no cache and the statue has a cache but no health, so each stops at a different
  // check. A count of 1 for each message shows that the rock doesn't go on to the second.
  for (engine::Object* target : {rock, statue}) {
    auto [m, e] = MakeModifier<RegenerationBoostEffect>(
        "Regen", [](RegenerationBoostEffect& r) { r.useParameters = false; });
    // The healer's controller holds the modifier while the parameters name another target. The
    // effect must look for health on that target, so the healer's own must not change below.
    healer.modifiers->AddModifier(m, nullptr, ActionParamsFactory::CreateActionParams(healer.object, target),
                                  false);
  }
  EXPECT_EQ(capture.Count("CharacterCache not present when applying modifier: Regen"), 1u);
  EXPECT_EQ(capture.Count("HealthController not present when applying modifier: Regen"), 1u);
  const float before = healer.health->CurrentHealth();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(healer.health->CurrentHealth(), before);
}

// The second switch keeps movement off at the recalculation that ends the
// first one's removal.
TEST_F(ModifierEffectsTest, TwoMovementSwitchesKeepMovementOffUntilTheLastComesOff) {
  Character hero = MakeCharacter("hero");
  Modifier* first = MakeModifier<MovementSwitchModifierEffect>("first").first;
  Modifier* second = MakeModifier<MovementSwitchModifierEffect>("second").first;
  hero.modifiers->AddModifier(first, nullptr, Params(hero, hero), false);
  hero.modifiers->AddModifier(second, nullptr, Params(hero, hero), false);
  EXPECT_FALSE(hero.mover->MovementEnabled());
  // Switched on from outside while both modifiers are on; the recalculation has to undo this.
  hero.mover->SetMovementEnabled(true);
  hero.modifiers->Recalculate();
  EXPECT_FALSE(hero.mover->MovementEnabled()) << "switched off again at every recalculation";
  hero.modifiers->RemoveModifier(first, nullptr, false);
  EXPECT_FALSE(hero.mover->MovementEnabled());
  hero.modifiers->RemoveModifier(second, nullptr, false);
  EXPECT_TRUE(hero.mover->MovementEnabled());
}

TEST_F(ModifierEffectsTest, TintsComingOffInEitherOrderLeaveTheRightMaterials) {
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  // A tint can come off from the top or from underneath a newer one, and each pass takes one of
  // the two orders on a new character.
  for (const bool olderFirst : {true, false}) {
    Character hero = MakeCharacter(olderFirst ? "older first" : "newer first");
    const auto stone = std::make_shared<engine::Material>("Standard");
    // One known material on the renderers, so the end of the pass can ask for that very object and
    // not just for an equal colour.
    for (engine::Renderer* r : hero.renderers) r->SetSharedMaterial(stone);
    const auto tint = [&](const char* name, engine::Color c) {
      return MakeModifier<ApplyShaderTintEffect>(name, [&](ApplyShaderTintEffect& e) { e.tintColor = c; })
          .first;
    };
    // Falls back to a colour that neither tint uses, so a missing material or property fails the
    // comparison instead of crashing or matching by chance.
    const auto shown = [&](engine::Renderer* r) {
      engine::Material* m = r->SharedMaterial();
      return m && m->HasProperty(quality::MaterialManager::kColorProperty)
                 ? m->GetColor(quality::MaterialManager::kColorProperty)
                 : engine::Color{9, 9, 9, 9};
    };
    Modifier* older = tint("red", red);
    Modifier* newer = tint("blue", blue);
    hero.modifiers->AddModifier(older, nullptr, Params(hero, hero), false);
    hero.modifiers->AddModifier(newer, nullptr, Params(hero, hero), false);
    for (engine::Renderer* r : hero.renderers) EXPECT_EQ(shown(r), blue);
    // With the older tint taken from underneath, blue must stay visible; with the newer one taken
    // off the top, red must show again.
    hero.modifiers->RemoveModifier(olderFirst ? older : newer, nullptr, false);
    for (engine::Renderer* r : hero.renderers) EXPECT_EQ(shown(r), olderFirst ? blue : red);
    hero.modifiers->RemoveModifier(olderFirst ? newer : older, nullptr, false);
    for (engine::Renderer* r : hero.renderers) {
      EXPECT_EQ(r->SharedMaterial(), stone.get()) << "back to the first material";
      // The manager must hold nothing more for the renderer, or a later tint would start on top of
      // what was left over.
      EXPECT_EQ(quality::MaterialManager::Instance()->StackDepth(r), 0u);
    }
  }
}

TEST_F(ModifierEffectsTest, FreezeHoldsTheSourcesStatsControllerAndLockStopsDamageWhileOn) {
  Character caster = MakeCharacter("caster");
  Character wolf = MakeCharacter("wolf", {3.0f, 0.0f, 0.0f});
  auto [frost, freeze] = MakeModifier<FreezedModifierEffect>("frost");
  // The modifier sits on the wolf, but the effect freezes the source named in the parameters,
  // which is the caster; the wolf's own count therefore stays at 0.
  wolf.modifiers->AddModifier(frost, nullptr, Params(caster, wolf), false);
  EXPECT_TRUE(caster.stats->IsFreezedBy(freeze));
  EXPECT_EQ(wolf.stats->FreezeEffectCount(), 0u);
  wolf.modifiers->RemoveModifier(frost, nullptr, false);
  EXPECT_EQ(caster.stats->FreezeEffectCount(), 0u);

  Modifier* guard = MakeModifier<LockTakingDamageModifierEffect>("guard").first;
  wolf.modifiers->AddModifier(guard, nullptr, Params(caster, wolf), false);
  // The same hit is made with the guard on and again after its removal: first the health stays at
  // 50, then it falls to 40, so the lock ends with its modifier.
  wolf.health->Damage(10.0f);
  EXPECT_FLOAT_EQ(wolf.health->CurrentHealth(), 50.0f);
  wolf.modifiers->RemoveModifier(guard, nullptr, false);
  wolf.health->Damage(10.0f);
  EXPECT_FLOAT_EQ(wolf.health->CurrentHealth(), 40.0f);
}

}  // namespace
}  // namespace orvane::common
