/*
 * Drives animators in small frame steps and checks which state they reach and which component
 * methods their clip events call. Controllers come from JSON, parsed in place or loaded from a
 * temporary resource folder, and sit on an object in the test's own world. A parameter set between
 * frames takes effect in the next Step, which picks transitions, moves clip time and fires events,
 * so a test writes, steps, then looks. Step sizes land clearly before or after an event, exit time
 * or clip end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Fields.hpp"

namespace {

class Footsteps : public engine::Component {
 public:
  int steps = 0;
  std::string lastArg;
  void footstep1() { ++steps; }
  void Shout(std::string s) { lastArg = s; }
};
// Clip events name their target as a string, such as "footstep1" in the JSON below, so a method
// has to be registered under that same name to be reached.
ENGINE_METHOD(Footsteps, footstep1);
ENGINE_METHOD(Footsteps, Shout);

std::shared_ptr<engine::AnimatorController> MakeController() {
  const auto json = nlohmann::json::parse(R"({
    "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Die", "type": "Trigger"},
                   {"name": "IsAlive", "type": "Bool", "defaultBool": true}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
      "states": [
        {"name": "Idle", "clip": {"length": 2, "loop": true}},
        {"name": "Walk", "clip": {"length": 1, "loop": true,
                                  "events": [{"time": 0.5, "function": "footstep1"}]}},
        {"name": "Die", "clip": {"length": 1, "events": [{"time": 0.2, "function": "Shout", "stringParameter": "ugh"}]}}],
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle", "duration": 0.2,
         "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
        {"from": "Any", "to": "Die", "conditions": [{"parameter": "Die", "mode": "If"}]}]}]})");
  auto c = std::make_shared<engine::AnimatorController>();
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this function
  // has to return one.
  EXPECT_TRUE(engine::ReadValue(json, *c).Ok());
  return c;
}

TEST(Animator, TransitionsFollowParametersAndClipEventsCallMethods) {
  engine::World world;
  // Object::Create is given no world, so it relies on the scope making this one current; the scope
  // is declared after the world and so ends before it.
  engine::World::Scope scope(world);
  auto* o = engine::Object::Create("Wolf");
  auto* steps = o->AddComponent<Footsteps>();
  auto* a = o->AddComponent<engine::Animator>();
  a->SetController(MakeController());
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_TRUE(a->GetBool("IsAlive"));

  // Set by hash here and by name further down: both forms must reach the same parameter.
  a->SetFloat(engine::Animator::StringToHash("Speed"), 1.0f);
  world.Step(0.1f);
  EXPECT_TRUE(a->IsInState("Walk"));
  for (int i = 0; i < 20; ++i) world.Step(0.1f);  // two passes of the walk clip
  // The event sits at 0.5 in a clip of length 1, so two seconds cross it at 0.5 and 1.5. The frame
  // that entered Walk adds at most 0.1, still short of the third crossing at 2.5.
  EXPECT_EQ(steps->steps, 2);

  a->SetFloat("Speed", 0.0f);
  // Walk to Idle has a duration of 0.2, unlike the way in, so this frame only starts the change.
  // The next two steps add 0.25 and complete it.
  world.Step(0.1f);
  EXPECT_TRUE(a->IsInTransition());
  EXPECT_EQ(a->NextStateName(), "Idle");
  world.Step(0.15f);
  world.Step(0.1f);
  EXPECT_TRUE(a->IsInState("Idle"));

  a->SetTrigger("Die");
  world.Step(0.1f);
  EXPECT_TRUE(a->IsInState("Die"));
  EXPECT_FALSE(a->IsTriggerSet("Die"));  // used by the transition
  // Carries the Die clip past its event at 0.2, whose stringParameter arrives as the argument of
  // Shout.
  world.Step(0.25f);
  EXPECT_EQ(steps->lastArg, "ugh");
  // A finished clip that does not loop stays on its last pose.
  for (int i = 0; i < 20; ++i) world.Step(0.1f);
  EXPECT_TRUE(a->IsInState("Die"));
}

TEST(Animator, WrongTypeOrUnknownParameterChangesNothing) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* a = engine::Object::Create()->AddComponent<engine::Animator>();
  a->SetController(MakeController());
  // Speed is a Float, so a Bool write is refused. Nope is not declared, so it reads as 0 and the
  // list keeps its three entries in JSON order, with the trigger Die at index 1.
  a->SetBool("Speed", true);
  a->SetFloat("Nope", 3.0f);
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f);
  EXPECT_EQ(a->GetFloat("Nope"), 0.0f);
  ASSERT_EQ(a->Parameters().size(), 3u);
  EXPECT_EQ(a->Parameters()[1].type, engine::AnimatorParameterType::Trigger);
}

// A layer that found no transition to take skips looking again while nothing
// that decides has moved; each of these moves must still be seen the very
// frame it matters.
TEST(Animator, ALayerWithNothingToTakeStillSeesEveryParameterStateAndExitTime) {
  const auto json = nlohmann::json::parse(R"({
    "parameters": [{"name": "Go", "type": "Bool"}, {"name": "Hit", "type": "Trigger"},
                   {"name": "Speed", "type": "Float"}],
    "layers": [{"states": [{"name": "A", "clip": {"length": 1}}, {"name": "B", "clip": {"length": 1}},
                           {"name": "C", "clip": {"length": 1}}],
      "transitions": [
        {"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.45,
         "conditions": [{"parameter": "Go", "mode": "If"}]},
        {"from": "B", "to": "C", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 1}]},
        {"from": "Any", "to": "A", "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]})");
  auto controller = std::make_shared<engine::AnimatorController>();
  ASSERT_TRUE(engine::ReadValue(json, *controller).Ok());
  engine::World world;
  engine::World::Scope scope(world);
  auto* a = engine::Object::Create()->AddComponent<engine::Animator>();
  a->SetController(controller);
  const auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) world.Step(0.1f);
  };

  // No defaultState is given, and the layer starts in A, the first state listed. Eight frames
  // reach 0.8, well past the exit time of 0.45, while Go is still false.
  steps(8);
  EXPECT_TRUE(a->IsInState("A")) << "its condition fails, so its exit time holds nothing back";
  a->SetBool("Go", true);
  steps(1);
  EXPECT_TRUE(a->IsInState("B")) << "a parameter changed long after the exit time";

  a->SetFloat("Speed", 0.5f);
  steps(3);
  a->SetFloat("Speed", 0.5f);  // the same value again
  steps(1);
  EXPECT_TRUE(a->IsInState("B"));
  a->SetFloat("Speed", 2.0f);
  steps(1);
  EXPECT_TRUE(a->IsInState("C"));

  a->SetTrigger("Hit");
  steps(1);
  ASSERT_TRUE(a->IsInState("A")) << "the condition holds from the start, the exit time decides";
  // Go is still true from before, so only the exit time keeps A. Three more frames reach at most
  // 0.4 and two after that at least 0.5, on either side of 0.45.
  steps(3);
  EXPECT_TRUE(a->IsInState("A"));
  steps(2);
  EXPECT_TRUE(a->IsInState("B"));

  // Played into another state and back, at an earlier time.
  a->SetFloat("Speed", 0.0f);
  steps(2);
  // Restarts A on layer 0 at time 0; an answer remembered from A's last visit, when 0.45 had
  // already passed, would send it to B too early.
  ASSERT_TRUE(a->Play("A", 0, 0.0f));
  steps(3);
  EXPECT_TRUE(a->IsInState("A"));
  steps(2);
  EXPECT_TRUE(a->IsInState("B"));
}

// A clip event may hand the animator another controller: the clip and the
// layers being walked belong to the old one, which goes with the swap.
class ControllerSwap : public engine::Component {
 public:
  int steps = 0;
  void Swap() { GetComponent<engine::Animator>()->SetController(MakeController()); }
  void footstep1() { ++steps; }
};
ENGINE_METHOD(ControllerSwap, Swap);
ENGINE_METHOD(ControllerSwap, footstep1);

TEST(Animator, AnEventThatSwapsTheControllerEndsTheOldClipsFrame) {
  // Two layers here against one in MakeController's: a walk that went on after the swap would look
  // for a second layer that no longer exists. Both events fall inside the single 0.2 step below,
  // Swap ahead of footstep1.
  const auto json = nlohmann::json::parse(R"({
    "layers": [{"states": [{"name": "Swapping", "clip": {"length": 1, "loop": true, "events": [
        {"time": 0.1, "function": "Swap"}, {"time": 0.15, "function": "footstep1"}]}}]},
               {"states": [{"name": "Other", "clip": {"length": 1}}]}]})");
  auto first = std::make_shared<engine::AnimatorController>();
  ASSERT_TRUE(engine::ReadValue(json, *first).Ok());
  engine::World world;
  engine::World::Scope scope(world);
  auto* o = engine::Object::Create();
  auto* swap = o->AddComponent<ControllerSwap>();
  auto* a = o->AddComponent<engine::Animator>();
  a->SetController(std::move(first));  // the animator holds the only reference

  world.Step(0.2f);
  EXPECT_TRUE(a->IsInState("Idle")) << "the new controller starts in its default state";
  EXPECT_EQ(swap->steps, 0) << "the old clip's later event is gone with it";
  a->SetFloat("Speed", 1.0f);
  // The first frame enters Walk and the rest bring its clip to about 1.0, so the event at 0.5 is
  // crossed once and 1.5 is not reached.
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_TRUE(a->IsInState("Walk"));
  EXPECT_EQ(swap->steps, 1);
}

TEST(AnimationPlayer, FinishesOnceAfterItsLength) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* p = engine::Object::Create()->AddComponent<engine::AnimationPlayer>();
  p->clip.length = 0.5f;
  int finished = 0;
  p->onFinished.Add([&] { ++finished; });
  p->Play();
  // Four frames make 0.4 of the 0.5 length. Two more follow, so a float sum that falls just short
  // of 0.5 cannot fail the test.
  for (int i = 0; i < 4; ++i) world.Step(0.1f);
  EXPECT_TRUE(p->IsPlaying());
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_EQ(finished, 1);
}

}  // namespace

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationComponents.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace {

TEST(Animator, TemplateNamesItsControllerByResourcePath) {
  const auto root = std::filesystem::temp_directory_path() / ("orv-anim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources" / "Anim");
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // anything loads it.
  std::ofstream(root / "Resources" / "Anim" / "Wolf.json") << R"({
    "parameters": [{"name": "Speed", "type": "Float"}],
    "layers": [{"states": [{"name": "Idle"}, {"name": "Run"}],
                "transitions": [{"from": "Idle", "to": "Run",
                                 "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 1}]}]}]})";
  std::ofstream(root / "Resources" / "Anim" / "Bad.json") << R"({"layers": [{"states": "oops"}]})";
  {
    engine::World world;
    engine::World::Scope scope(world);
    // Has to come before the controller is loaded: the path Anim/Wolf is looked up as
    // Resources/Anim/Wolf.json under this root.
    engine::Resources::Of(world).SetDataRoot(root);
    engine::RegisterAnimationComponents();
    const auto json = nlohmann::json::parse(R"({"name": "Wolf", "components": [
        {"type": "Animator", "fields": {"controller": "Anim/Wolf"}}]})");
    engine::Template t;
    engine::ReadContext ctx;
    ASSERT_TRUE(engine::Template::FillAsset(t, json, ctx));
    engine::Object* wolf = engine::Instantiate(t);
    ASSERT_NE(wolf, nullptr);
    auto* a = wolf->GetComponent<engine::Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->HasController());
    EXPECT_TRUE(a->IsInState("Idle"));
    a->SetFloat("Speed", 2.0f);
    world.Step(0.1f);
    EXPECT_TRUE(a->IsInState("Run"));

    // A malformed controller leaves an animator that does nothing, not a crash.
    auto* b = engine::Object::Create()->AddComponent<engine::Animator>();
    b->SetController(engine::Resources::Load<engine::AnimatorController>("Anim/Bad"));
    world.Step(0.1f);
    EXPECT_EQ(b->CurrentStateName(), "");
    EXPECT_FALSE(b->Play("Idle"));
  }
  std::filesystem::remove_all(root);
}

}  // namespace
