#include <gtest/gtest.h>

#include <memory>

#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/AddModifierCommand.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierPool.hpp"
#include "orvane/common/actions/RegenerationBoostEffect.hpp"
#include "tests/orvane/common/actions/CommandFixture.hpp"

namespace orvane::common {
namespace {

class ModifierPoolTest : public CommandFixture {
 protected:
  // A modifier that boosts Defence by the skill's "Boost" and regenerates a
  // fixed 25 health per second.
  static std::shared_ptr<engine::Template> BoostTemplate(bool autoRemove) {
    auto t = std::make_shared<engine::Template>();
    const nlohmann::json json = {
        {"name", "Boost"},
        {"components",
         {{{"type", "Modifier"},
           {"fields", {{"autoRemove", autoRemove}, {"durationParameterName", "Duration"}}}},
          {{"type", "StatsModifierEffect"},
           {"fields", {{"statName", "Defence"}, {"parameterName", "Boost"}}}},
          {{"type", "RegenerationBoostEffect"}, {"fields", {{"useParameters", false}}}}}}};
    engine::ReadContext ctx;
    EXPECT_TRUE(engine::Template::FillAsset(*t, json, ctx));
    return t;
  }
  // The action runs on until it is stopped when `runsOn` is set.
  Action* AddAction(const std::shared_ptr<engine::Template>& tmpl, bool runsOn = false) {
    return MakeAction("Add", [&](engine::Object& o) {
      auto* add = o.AddComponent<AddModifierCommand>();
      add->modifierTemplate = tmpl;
      add->resetUponDurationExpired = !runsOn;
    });
  }
  static AddModifierCommand* CommandOf(const ActionRun& run) {
    return run.Get() ? run.Get()->GetComponent<AddModifierCommand>() : nullptr;
  }
  ModifierPool& Pool() { return ModifierPool::Of(world_); }
};

// The copy of the first use comes back for the second: nothing of the first
// stay (its context, its target, its rate) is left on it.
TEST_F(ModifierPoolTest, ACopyComesBackForTheNextUseWithNothingOfItsLastStay) {
  Character caster = MakeCharacter("caster");
  auto tmpl = BoostTemplate(true);
  Action* add = AddAction(tmpl);
  const ActionRun first = Run(add, Params(caster, caster, {{"Duration", 0.5f}, {"Boost", 1.0f}}));
  Modifier* copy = CommandOf(first)->ModifierInstance();
  ASSERT_NE(copy, nullptr);
  auto* regeneration = copy->GetComponent<RegenerationBoostEffect>();
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 20.0f);
  EXPECT_FLOAT_EQ(regeneration->CurrentPerSecond(), 25.0f);
  const std::uint32_t firstUse = copy->Use();

  RunFor(0.5f);
  ASSERT_EQ(caster.modifiers->ModifierCount(), 0u);
  EXPECT_EQ(Pool().FreeCount(*tmpl), 1u) << "destroyed on removal, it was parked instead";
  EXPECT_FALSE(copy->GetObject().ActiveSelf());
  EXPECT_EQ(copy->actionParams, nullptr) << "a parked copy keeps no context alive";
  EXPECT_NE(copy->Use(), firstUse);

  // Next on a body without health: the regeneration cannot start, and must
  // not report the rate of the earlier stay.
  engine::Object* statue = engine::Object::Create("statue");
  statue->AddComponent<CharacterCache>();
  auto* statueModifiers = statue->AddComponent<ModifierController>();
  auto* statueStats = statue->AddComponent<CharacterStatsProvider>();
  statueStats->stats.stats = {{"Defence", 4.0f}};
  statueModifiers->statsProvider = statueStats;
  auto onStatue = ActionParamsFactory::CreateActionParams(caster.object, statue);
  auto numbers = std::make_shared<SkillParameters>();
  numbers->Set("Duration", 0.5f);
  numbers->Set("Boost", 0.5f);
  onStatue->Set(ActionParams::SKILL_CONFIG_PARAMETERS, std::shared_ptr<const SkillParameters>(numbers));
  logging::Capture capture;
  const ActionRun second = Run(add, onStatue);
  EXPECT_EQ(CommandOf(second)->ModifierInstance(), copy) << "the parked copy, not a new build";
  EXPECT_EQ(Pool().FreeCount(*tmpl), 0u);
  EXPECT_TRUE(capture.Contains("HealthController not present"));
  EXPECT_FLOAT_EQ(regeneration->CurrentPerSecond(), 0.0f);
  EXPECT_EQ(copy->actionParams, onStatue);
  EXPECT_FLOAT_EQ(statueModifiers->GetStats()->GetStat("Defence")->Value(), 6.0f);
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 10.0f);
  EXPECT_TRUE(copy->GetTransform().IsChildOf(statue->GetTransform()));
}

// A command still holding a copy that was cleared off (and so taken back by
// the pool) must not reach the copy's next use by another command.
TEST_F(ModifierPoolTest, AHolderFromAnEarlierUseCannotReachTheCopysNextUse) {
  Character caster = MakeCharacter("caster");
  auto tmpl = BoostTemplate(false);
  const ActionRun first = Run(AddAction(tmpl, true), Params(caster, caster, {{"Boost", 1.0f}}));
  Modifier* copy = CommandOf(first)->ModifierInstance();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(caster.modifiers->ModifierCount(), 1u);

  caster.modifiers->ClearModifiers(nullptr, true);
  EXPECT_EQ(Pool().FreeCount(*tmpl), 1u);
  EXPECT_EQ(CommandOf(first)->ModifierInstance(), nullptr) << "reads as destroyed, as it would unpooled";

  const ActionRun second = Run(AddAction(tmpl, true), Params(caster, caster, {{"Boost", 1.0f}}));
  ASSERT_EQ(CommandOf(second)->ModifierInstance(), copy);
  ASSERT_EQ(caster.modifiers->ModifierCount(), 1u);

  logging::Capture capture;
  ActionManager::Instance()->StopAction(first);
  EXPECT_EQ(caster.modifiers->ModifierCount(), 1u) << "the first run's reset left the second's stay alone";
  EXPECT_FALSE(capture.Contains("Trying to remove modifier"));
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 20.0f);
  ActionManager::Instance()->StopAction(second);
  EXPECT_EQ(caster.modifiers->ModifierCount(), 0u);
}

// Copies built before a template changed, or of a template that went away,
// are never handed out again, and the pool keeps no template alive (so a
// reload can replace it).
TEST_F(ModifierPoolTest, AChangedOrDroppedTemplateNeverGetsItsOldCopiesBack) {
  Character caster = MakeCharacter("caster");
  auto tmpl = BoostTemplate(true);
  Action* add = AddAction(tmpl);
  const ActionRun first = Run(add, Params(caster, caster, {{"Duration", 0.1f}, {"Boost", 1.0f}}));
  engine::Ref<Modifier> old(CommandOf(first)->ModifierInstance());
  RunFor(0.3f);
  ASSERT_EQ(Pool().FreeCount(*tmpl), 1u);

  // Changed in place: the stats effect now reads "Other".
  tmpl->Root().components[1].fields["parameterName"] = "Other";
  EXPECT_EQ(Pool().FreeCount(*tmpl), 0u);
  const ActionRun second =
      Run(add, Params(caster, caster, {{"Duration", 0.1f}, {"Boost", 1.0f}, {"Other", 0.5f}}));
  EXPECT_EQ(old, nullptr) << "the copy of the earlier template was destroyed";
  EXPECT_NE(CommandOf(second)->ModifierInstance(), nullptr);
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 15.0f);
  RunFor(0.3f);
  ASSERT_EQ(Pool().FreeCount(*tmpl), 1u);

  // Dropped by everyone (as by a reload): its parked copy goes too, and a
  // template made afterwards, wherever it lies, starts with new copies.
  auto loose = BoostTemplate(true);
  Modifier* taken = Pool().Take(loose, nullptr);
  ASSERT_NE(taken, nullptr);
  ASSERT_TRUE(Pool().Recycle(*taken));
  engine::Ref<Modifier> parked(taken);
  std::weak_ptr<engine::Template> dropped = loose;
  loose.reset();
  EXPECT_TRUE(dropped.expired()) << "the pool keeps no template alive";
  auto next = BoostTemplate(true);
  Modifier* fresh = Pool().Take(next, nullptr);
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(parked, nullptr) << "the dropped template's copy was destroyed";
}

}  // namespace
}  // namespace orvane::common
