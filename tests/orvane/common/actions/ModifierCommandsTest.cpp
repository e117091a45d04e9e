/*
 * Runs the commands that put modifiers on characters and take them off again, and checks who
 * receives a modifier, how long it stays and what becomes of its copy. A template built from JSON
 * pairs a Modifier with an effect on Defence, so a modifier shows both in the controller's count
 * and in the stat, which starts at 10. The template goes into an AddModifierCommand inside an
 * action; running that action with a source, a target and the skill's numbers makes the copy and
 * adds it. Expiry and resets happen as RunFor moves time on, so counts are read before and after
 * such a stretch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/AddModifierCommand.hpp"
#include "orvane/common/actions/ClearModifiersCommand.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "tests/orvane/common/actions/CommandFixture.hpp"

namespace orvane::common {
namespace {

class ModifierCommandsTest : public CommandFixture {
 protected:
  // A modifier template: {"Modifier" fields} plus a stats effect on Defence
  // scaled by the skill's "Boost".
  std::shared_ptr<engine::Template> ModifierTemplate(bool autoRemove, bool withModifier = true) {
    auto t = std::make_shared<engine::Template>();
    nlohmann::json json = {{"name", "Boost"}, {"components", nlohmann::json::array()}};
    // Leaving this part out gives the template that the command has to refuse.
    if (withModifier)
      json["components"].push_back(
          {{"type", "Modifier"},
           {"fields", {{"autoRemove", autoRemove}, {"durationParameterName", "Duration"}}}});
    json["components"].push_back(
        {{"type", "StatsModifierEffect"}, {"fields", {{"statName", "Defence"}, {"parameterName", "Boost"}}}});
    engine::ReadContext ctx;
    // EXPECT rather than ASSERT, because an ASSERT can't be used in a function that returns a
    // value.
    EXPECT_TRUE(engine::Template::FillAsset(*t, json, ctx));
    return t;
  }
  Action* AddAction(bool autoRemove, bool forceSelf = false, bool destroyOnRemove = true) {
    auto tmpl = ModifierTemplate(autoRemove);
    // The setup holds references to this function's locals, so it is valid only while AddAction is
    // still running.
    return MakeAction("Add", [&](engine::Object& o) {
      auto* add = o.AddComponent<AddModifierCommand>();
      add->modifierTemplate = tmpl;
      add->forceSelfModifier = forceSelf;
      add->destroyOnRemove = destroyOnRemove;
    });
  }
};

TEST_F(ModifierCommandsTest, ForceSelfModifierPutsItOnTheCasterWhateverTheTarget) {
  Character caster = MakeCharacter("caster");
  Character wolf = MakeCharacter("wolf", {3.0f, 0.0f, 0.0f});
  // Defence is multiplied by 1 + Boost: 10 * 1.5 = 15 on the caster.
  Run(AddAction(true, true), Params(caster, wolf, {{"Duration", 2.0f}, {"Boost", 0.5f}}));
  EXPECT_EQ(caster.modifiers->ModifierCount(), 1u);
  EXPECT_EQ(wolf.modifiers->ModifierCount(), 0u);
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 15.0f);

  // The same parameters with the flag off, so the flag alone accounts for the different receiver.
  Run(AddAction(true, false), Params(caster, wolf, {{"Duration", 2.0f}, {"Boost", 0.5f}}));
  EXPECT_EQ(wolf.modifiers->ModifierCount(), 1u) << "without the flag the target takes it";
}

// Not auto-removed, the modifier lasts as long as the command runs: with the
// default reset after a duration of 0 that is the next timer check.
TEST_F(ModifierCommandsTest, AModifierNotAutoRemovedIsGoneWithTheCommandsReset) {
  Character caster = MakeCharacter("caster");
  // No Duration is passed, which leaves the command with a duration of 0.
  Run(AddAction(false), Params(caster, caster, {{"Boost", 1.0f}}));
  EXPECT_EQ(caster.modifiers->ModifierCount(), 1u);
  RunFor(0.1f);
  EXPECT_EQ(caster.modifiers->ModifierCount(), 0u);
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 10.0f);
}

// Every run after the first makes its own copy: the reset forgot the last
// one, which goes on until its own timer ends it.
TEST_F(ModifierCommandsTest, TwoRunsOfAnAutoRemovedModifierLeaveTwoUntilTheirTimesEnd) {
  Character caster = MakeCharacter("caster");
  Action* add = AddAction(true, false, false);
  const ActionRun first = Run(add, Params(caster, caster, {{"Duration", 1.0f}, {"Boost", 1.0f}}));
  // Taken from the first run and read at the end; it sees the second run's copy too, because both
  // runs use the same command object.
  engine::Transform& command = first.Get()->GetComponent<AddModifierCommand>()->GetTransform();
  RunFor(0.5f);
  // Starts at 0.5 s, so the two timers end at 1.0 s and 1.5 s. While both are on, Defence is 10 *
  // 2 * 2 = 40.
  Run(add, Params(caster, caster, {{"Duration", 1.0f}, {"Boost", 1.0f}}));
  EXPECT_EQ(caster.modifiers->ModifierCount(), 2u);
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 40.0f);
  // Now at 1.1 s, past the first timer but not the second; the next stretch reaches 1.7 s, past
  // both.
  RunFor(0.6f);
  EXPECT_EQ(caster.modifiers->ModifierCount(), 1u);
  RunFor(0.6f);
  EXPECT_EQ(caster.modifiers->ModifierCount(), 0u);
  EXPECT_FLOAT_EQ(caster.Stat("Defence"), 10.0f);
  // Kept (destroyOnRemove off), both copies wait inactive under the command.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < command.ChildCount(); ++i) {
    engine::Object& child = command.Child(i)->GetObject();
    // Children without a Modifier don't count, and neither would a copy that is still active.
    if (child.GetComponent<Modifier>() && !child.ActiveSelf()) ++kept;
  }
  EXPECT_EQ(kept, 2u) << "the two runs' copies, the pooled action ran both";
}

TEST_F(ModifierCommandsTest, ATemplateWithoutAModifierLogsAndAddsNothing) {
  Character caster = MakeCharacter("caster");
  auto tmpl = ModifierTemplate(true, false);
  Action* add = MakeAction(
      "Add", [&](engine::Object& o) { o.AddComponent<AddModifierCommand>()->modifierTemplate = tmpl; });
  // Must exist before the run, since the message is logged during it.
  logging::Capture capture;
  Run(add, Params(caster, caster, {{"Duration", 1.0f}}));
  EXPECT_TRUE(capture.Contains("carries no Modifier"));
  EXPECT_EQ(caster.modifiers->ModifierCount(), 0u);
  // Time moves on so that the command also passes its end with no modifier to take back.
  RunFor(0.2f);
}

TEST_F(ModifierCommandsTest, ACharacterWithoutAModifierControllerTakesNothingAndTheCopyWaits) {
  Character caster = MakeCharacter("caster");
  engine::Object* rock = engine::Object::Create("rock");
  // It has a cache but no modifier controller, so the command finds a character that can't hold
  // the modifier.
  rock->AddComponent<CharacterCache>();
  Action* add = AddAction(true);
  auto onRock = ActionParamsFactory::CreateActionParams(caster.object, rock);
  const ActionRun run = Run(add, onRock);
  auto* command = run.Get()->GetComponent<AddModifierCommand>();
  Modifier* waiting = command->ModifierInstance();
  // ASSERT, because the pointer is used on the next line.
  ASSERT_NE(waiting, nullptr);
  EXPECT_FALSE(waiting->GetObject().ActiveSelf());
  RunFor(0.1f);
  EXPECT_EQ(command->ModifierInstance(), waiting) << "a reset after adding nothing keeps the copy";
}

TEST_F(ModifierCommandsTest, ClearModifiersTakesEveryModifierOffAndIsSilentOnACleanCharacter) {
  Character caster = MakeCharacter("caster");
  Character wolf = MakeCharacter("wolf", {3.0f, 0.0f, 0.0f});
  int removed = 0;
  wolf.modifiers->OnModifierRemoved.Add([&](Modifier*, CharacterCache*) { ++removed; });
  Action* clear = MakeAction("Clear", [](engine::Object& o) { o.AddComponent<ClearModifiersCommand>(); });
  // A clear with nothing to take off must raise no removal event; the count of 0 is the baseline
  // for the 3 expected below.
  Run(clear, Params(caster, wolf));
  EXPECT_EQ(removed, 0);

  Action* add = AddAction(true);
  // The runs follow one another with no time between them, and each must still add a copy of its
  // own. No timer can end one before the clear, so the removals counted are the command's.
  for (int i = 0; i < 3; ++i) Run(add, Params(caster, wolf, {{"Duration", 5.0f}, {"Boost", 0.1f}}));
  ASSERT_EQ(wolf.modifiers->ModifierCount(), 3u);
  Run(clear, Params(caster, wolf));
  EXPECT_EQ(removed, 3);
  EXPECT_EQ(wolf.modifiers->ModifierCount(), 0u);
  EXPECT_FLOAT_EQ(wolf.Stat("Defence"), 10.0f);
}

}  // namespace
}  // namespace orvane::common
