/*
 * Checks how a modifier controller turns base stats into modified ones while timed and untimed
 * modifiers come and go. The fixture builds one hero whose controller reads a base provider, then
 * counts change notices and records the ids of removed modifiers. Most tests make an inactive
 * modifier, add it with a context holding its numbers, step the world and read Speed through the
 * controller. Time passes only through those steps, so their total decides what has expired. Later
 * tests cover a clear from inside a removal handler, handles to an ended stay, and the lookup of
 * templates by id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/ModifierMappings.hpp"
#include "orvane/common/actions/StatsModifierEffect.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"

namespace orvane::common {
namespace {

class ModifiersTest : public ::testing::Test {
 protected:
  ModifiersTest() : scope_(world_) {
    engine::Object* o = engine::Object::Create("hero");
    cache_ = o->AddComponent<CharacterCache>();
    controller_ = o->AddComponent<ModifierController>();
    base_ = o->AddComponent<CharacterStatsProvider>();
    // With a base Speed of 8, a boost of 1 reads as 8 * (1 + 1) = 16. No modifier here touches
    // Defence, so it must stay at 0.1.
    base_->stats.stats = {{"Speed", 8.0f}, {"Defence", 0.1f}};
    controller_->statsProvider = base_;
    // The first build comes before the listeners are attached, so changes_ and removed_ hold only
    // what a test itself causes.
    controller_->Recalculate();
    controller_->OnChange().Add([this](IStatsProvider*) { ++changes_; });
    controller_->OnModifierRemoved.Add([this](Modifier* m, CharacterCache*) { removed_.push_back(m->Id()); });
  }
  // A modifier scaling speed by 1 + the context's "Boost" for its "Duration",
  // made inactive as commands make them.
  Modifier* MakeModifier(const std::string& id, bool autoRemove = true) {
    engine::Object* o = engine::Object::Create(id);
    auto* m = o->AddComponent<Modifier>();
    m->durationParameterName = "Duration";
    m->autoRemove = autoRemove;
    auto* e = o->AddComponent<StatsModifierEffect>();
    e->statName = "Speed";
    e->parameterName = "Boost";
    o->SetActive(false);
    return m;
  }
  // Tests pass a Duration of 0 only with autoRemove off, where the modifier stays until a call
  // takes it away.
  ActionParamsPtr Params(float duration, float boost = 1.0f) {
    auto p = std::make_shared<ActionParams>();
    auto numbers = std::make_shared<SkillParameters>();
    numbers->Set("Duration", duration);
    numbers->Set("Boost", boost);
    p->Set(ActionParams::SKILL_CONFIG_PARAMETERS, std::shared_ptr<const SkillParameters>(numbers));
    return p;
  }
  float Speed() { return controller_->GetStats()->GetStat("Speed")->Value(); }
  // Adding 0.5 before the cast rounds to the nearest frame, so 0.7 s gives 7 steps even if the
  // division lands just under 7.
  void RunFor(float seconds) {
    const int frames = static_cast<int>(seconds / 0.1f + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Step(0.1f);
  }

  engine::World world_;
  // Members are built in this order and torn down in reverse, so the scope opens on a finished
  // world and closes before that world goes.
  engine::World::Scope scope_;
  CharacterCache* cache_ = nullptr;
  ModifierController* controller_ = nullptr;
  CharacterStatsProvider* base_ = nullptr;
  int changes_ = 0;
  std::vector<std::string> removed_;
};

// The checks at 0.8 s and 1.2 s keep clear of the 1 s expiry, so rounding in the summed frames
// cannot decide the result.
TEST_F(ModifiersTest, TimedModifierChangesStatsUntilItExpires) {
  Modifier* haste = MakeModifier("haste");
  controller_->AddModifier(haste, nullptr, Params(1.0f), false);
  EXPECT_FLOAT_EQ(Speed(), 16.0f);
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(haste->GetObject().ActiveSelf());
  EXPECT_EQ(haste->GetTransform().Parent(), &cache_->GetTransform());
  EXPECT_FLOAT_EQ(base_->stats.GetStat("Speed")->Value(), 8.0f) << "base stats are never changed in place";

  RunFor(0.8f);
  EXPECT_FLOAT_EQ(Speed(), 16.0f);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(Speed(), 8.0f);
  EXPECT_EQ(removed_, std::vector<std::string>{"haste"});
  EXPECT_FALSE(haste->GetObject().ActiveSelf());
}

// The second add at 0.6 s moves the expiry from 1.0 s to 1.6 s. The modifier is therefore still
// there at 1.4 s and gone at 1.8 s, with one removal reported for the whole stay.
TEST_F(ModifiersTest, ReAddingRefreshesTheTimer) {
  Modifier* haste = MakeModifier("haste");
  controller_->AddModifier(haste, nullptr, Params(1.0f), false);
  RunFor(0.6f);
  controller_->AddModifier(haste, nullptr, Params(1.0f), false);
  EXPECT_EQ(controller_->ModifierCount(), 1u);
  RunFor(0.8f);  // 1.4 s: past the first timer
  EXPECT_FLOAT_EQ(Speed(), 16.0f);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(Speed(), 8.0f);
  EXPECT_EQ(removed_.size(), 1u);
}

// Removed by hand and added again: the first timer must not cut the second
// stay short.
TEST_F(ModifiersTest, RemovalCancelsTheTimerSoAReAddedModifierKeepsItsTime) {
  // The capture is opened first so that it covers the whole run: a timer left over from the first
  // stay would also show up as a removal warning. The second stay begins at 0.5 s and ends at 1.5
  // s, between the checks at 1.2 s and 1.7 s.
  logging::Capture capture;
  Modifier* haste = MakeModifier("haste");
  controller_->AddModifier(haste, nullptr, Params(1.0f), false);
  RunFor(0.3f);
  controller_->RemoveModifier(haste, nullptr, false);
  RunFor(0.2f);
  controller_->AddModifier(haste, nullptr, Params(1.0f), false);
  RunFor(0.7f);  // 1.2 s: the old timer would have fired at 1.0
  EXPECT_TRUE(controller_->HasModifier(haste));
  EXPECT_FLOAT_EQ(Speed(), 16.0f);
  RunFor(0.5f);
  EXPECT_FALSE(controller_->HasModifier(haste));
  EXPECT_FALSE(capture.Contains("Trying to remove modifier"));
}

TEST_F(ModifiersTest, BaseChangesRebuildAndClearRemovesEach) {
  Modifier* a = MakeModifier("a", false);
  Modifier* b = MakeModifier("b", false);
  Modifier* c = MakeModifier("c", false);
  controller_->AddModifier(a, nullptr, Params(0.0f, 1.0f), false);
  controller_->AddModifier(b, nullptr, Params(0.0f, 0.5f), false);
  controller_->AddModifier(c, nullptr, Params(0.0f, 0.0f), false);
  // Boosts multiply one another instead of adding up: 8 * 2 * 1.5 * 1 = 24, where a sum of boosts
  // would give 8 * 2.5 = 20.
  EXPECT_FLOAT_EQ(Speed(), 24.0f);
  RunFor(1.0f);
  EXPECT_EQ(controller_->ModifierCount(), 3u) << "not removed automatically";

  changes_ = 0;
  // The controller must follow its provider without a Recalculate call from the test: 10 * 2 * 1.5
  // = 30, announced once.
  base_->SetStat("Speed", 10.0f);
  EXPECT_EQ(changes_, 1);
  EXPECT_FLOAT_EQ(Speed(), 30.0f);

  changes_ = 0;
  // Modifiers leave one at a time in the order they were added, and each removal announces its own
  // change, hence 3 notices and not 1.
  controller_->ClearModifiers(nullptr, true);
  EXPECT_EQ(removed_, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(changes_, 3);
  EXPECT_FLOAT_EQ(Speed(), 10.0f);
  EXPECT_FLOAT_EQ(controller_->GetStats()->GetStat("Defence")->Value(), 0.1f);

  logging::Capture capture;
  controller_->RemoveModifier(MakeModifier("never"), nullptr, false);
  EXPECT_TRUE(capture.Contains("Trying to remove modifier that does not exist or has already been removed."));
}

// A handler that clears again while the outer clear walks its snapshot: the
// outer walk must go on over its own list (it was replaced under it before).
TEST_F(ModifiersTest, ClearModifiersCalledFromARemovalHandlerLeavesTheOuterWalkIntact) {
  std::vector<Modifier*> all;
  for (const char* id : {"a", "b", "c", "d"}) {
    all.push_back(MakeModifier(id, false));
    controller_->AddModifier(all.back(), nullptr, Params(0.0f, 0.0f), false);
  }
  int nested = 0;
  // The fixture's recorder was attached earlier and notes "a" before this handler clears the rest,
  // which gives the order a, b, c, d. The counter lets the nested clear run only once.
  controller_->OnModifierRemoved.Add([&](Modifier* m, CharacterCache*) {
    if (m->Id() == "a" && nested++ == 0) controller_->ClearModifiers(nullptr, false);
  });
  logging::Capture capture;
  controller_->ClearModifiers(nullptr, false);
  EXPECT_EQ(removed_, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(controller_->ModifierCount(), 0u);
  // The outer walk then meets b, c and d already gone.
  EXPECT_EQ(capture.Count("Trying to remove modifier that does not exist or has already been removed."), 3u);
  for (Modifier* m : all) EXPECT_FALSE(m->GetObject().ActiveSelf());
}

// A removed modifier object may be added again; a handle to its first stay
// must neither see nor end the second.
TEST_F(ModifiersTest, AStaleModifierHandleCannotRemoveALaterStay) {
  Modifier* guard = MakeModifier("guard", false);
  const ModifierRun first = controller_->AddModifier(guard, nullptr, Params(0.0f), false);
  EXPECT_EQ(controller_->Active(first), guard);
  // The generation tells one stay of a modifier from the next. It holds while the modifier stays
  // active and differs after a removal, which is what makes the first handle stale below.
  EXPECT_EQ(controller_->AddModifier(guard, nullptr, Params(0.0f), false).generation, first.generation)
      << "re-adding an active one refreshes the same stay";
  controller_->RemoveModifier(first, nullptr, false);
  EXPECT_EQ(controller_->Active(first), nullptr);
  const ModifierRun second = controller_->AddModifier(guard, nullptr, Params(0.0f), false);
  EXPECT_EQ(controller_->Active(first), nullptr);
  // Ending a stay that is already over must change nothing, although the same modifier object is
  // active again under the second handle.
  controller_->RemoveModifier(first, nullptr, false);
  EXPECT_EQ(controller_->Active(second), guard);
  EXPECT_FLOAT_EQ(Speed(), 16.0f);
}

TEST(ModifierMappings, GivesTheTemplateOfAMappedIdAndNoneOtherwise) {
  // This test needs no hero, so it opens its own world. The scope must be in place before
  // Instantiate creates the scene's object.
  engine::World world;
  engine::World::Scope scope(world);
  engine::Template scene;
  engine::ReadContext ctx;
  ASSERT_TRUE(engine::Template::FillAsset(
      scene, nlohmann::json::parse(R"({"name": "Scene", "components": [{"type": "ModifierMappings",
          "fields": {"mappings": {"guard": "Modifiers/HealGuard"}}}]})"),
      ctx));
  engine::Instantiate(scene);
  ModifierMappings* mappings = ModifierMappings::Instance();
  ASSERT_NE(mappings, nullptr);
  // The mapped value is an asset path, so this also needs the Modifiers/HealGuard template to be
  // loadable when the test runs.
  const engine::Template* guard = mappings->GetTemplate("guard");
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(mappings->GetTemplate("haste"), nullptr);
}

// Code that asks the cache for stats must get the modified ones, so the controller has to be found
// even though the hero carries the base provider too.
TEST_F(ModifiersTest, TheCharacterCacheFindsTheControllerAsStatsProvider) {
  EXPECT_EQ(cache_->GetCachedComponent<IStatsProvider>(), static_cast<IStatsProvider*>(controller_));
}

}  // namespace
}  // namespace orvane::common
