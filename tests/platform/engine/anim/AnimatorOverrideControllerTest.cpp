/*
 * Checks that an AnimatorOverrideController keeps the states, parameters and transitions of its
 * base controller while playing other clips in them. Overrides are changed in a round trip:
 * GetOverrides gives the pairs, the test edits its copy, and ApplyOverrides puts them into effect.
 * Calls shows which clip really plays, because the base's walk fires Step and the wolf's fires
 * Howl. The tests go from the bare pairs, to an Animator in a stepped World, to the same setup
 * loaded from files by resource path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationComponents.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorOverrideController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace {

class Calls : public engine::Component {
 public:
  int steps = 0;
  int howls = 0;
  void Step() { ++steps; }
  void Howl() { ++howls; }
};
// The clips' events name their target as text, and these lines make the two methods known under
// those names.
ENGINE_METHOD(Calls, Step);
ENGINE_METHOD(Calls, Howl);
ENGINE_COMPONENT(Calls);

// Walk and Limp use clips of the same name, and Pose has a clip without one. Four states therefore
// give only two pairs to override, Idle at index 0 and Walk at index 1.
const char* kBase = R"({
  "parameters": [{"name": "Speed", "type": "Float"}],
  "layers": [{"states": [
      {"name": "Idle", "clip": {"name": "Idle", "length": 2, "loop": true}},
      {"name": "Walk", "clip": {"name": "Walk", "length": 1, "loop": true,
                                "events": [{"time": 0.5, "function": "Step"}]}},
      {"name": "Limp", "clip": {"name": "Walk", "length": 1, "loop": true}},
      {"name": "Pose", "clip": {"length": 1}}],
    "transitions": [{"from": "Idle", "to": "Walk",
                     "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]}]})";

// Builds a new controller on each call, so a test can alter one base without changing another.
std::shared_ptr<engine::AnimatorController> Base() {
  auto c = std::make_shared<engine::AnimatorController>();
  EXPECT_TRUE(engine::ReadValue(nlohmann::json::parse(kBase), *c).Ok());
  return c;
}

std::shared_ptr<engine::AnimationClip> WolfWalk() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Wolf_Walk";
  clip->length = 2.0f;
  clip->loop = true;
  // At 1.5 seconds the event lies beyond the end of the base's one-second walk, so it can be
  // reached only if the replacement's own length is used.
  clip->events.push_back({1.5f, "Howl", {}, {}, {}});
  return clip;
}

TEST(AnimatorOverrideController, ClipPairsAreReadAndWrittenByTheBasesClipNames) {
  const auto base = Base();
  engine::AnimatorOverrideController o(base);
  // One pair per named clip, in the order the states first use them; the
  // unnamed clip cannot be replaced.
  auto pairs = o.GetOverrides();
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].original->name, "Idle");
  EXPECT_EQ(pairs[1].original->name, "Walk");
  EXPECT_EQ(pairs[1].replacement, nullptr);

  const auto wolfWalk = WolfWalk();
  pairs[1].replacement = wolfWalk;
  auto stranger = std::make_shared<engine::AnimationClip>();
  stranger->name = "Fly";
  pairs.push_back({stranger, wolfWalk});  // no clip of the base: skipped
  // Until this call the edits exist only in the local copy of the pairs.
  o.ApplyOverrides(pairs);

  pairs = o.GetOverrides();
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].replacement, nullptr);
  EXPECT_EQ(pairs[1].replacement, wolfWalk);
  // Both states that used the clip play the replacement; the base is untouched.
  EXPECT_EQ(o.layers[0].states[1].clip.name, "Wolf_Walk");
  EXPECT_EQ(o.layers[0].states[2].clip.name, "Wolf_Walk");
  EXPECT_EQ(base->layers[0].states[1].clip.name, "Walk");

  // A pair written back without a replacement plays the original again.
  pairs[1].replacement = nullptr;
  o.ApplyOverrides(pairs);
  EXPECT_EQ(o.layers[0].states[1].clip.name, "Walk");
}

TEST(AnimatorOverrideController, AnAnimatorPlaysTheReplacementClips) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* wolf = engine::Object::Create("Wolf");
  auto* calls = wolf->AddComponent<Calls>();
  auto* animator = wolf->AddComponent<engine::Animator>();
  auto o = std::make_shared<engine::AnimatorOverrideController>(Base());
  auto pairs = o->GetOverrides();
  pairs[1].replacement = WolfWalk();
  o->ApplyOverrides(pairs);
  animator->SetController(o);

  // Speed is above the threshold of 0.1, so the transition from Idle to Walk is taken in the next
  // step.
  animator->SetFloat("Speed", 1.0f);  // the base's parameters and transitions
  world.Step(0.1f);
  ASSERT_TRUE(animator->IsInState("Walk"));
  for (int i = 0; i < 20; ++i) world.Step(0.1f);
  // About two seconds of walking pass the event at 1.5 once; the loop would reach it again only at
  // 3.5. The base's walk would have called Step twice, near 0.5 and 1.5.
  EXPECT_EQ(calls->howls, 1);  // the wolf's two-second walk
  EXPECT_EQ(calls->steps, 0);  // not the base's walk

  // Replacing the base while the animator runs: it starts on the new states.
  auto other = Base();
  // Base() gives the same states each time, so one is renamed to show that the animator has moved
  // to the new base.
  other->layers[0].states[0].name = "Rest";
  o->SetBaseController(other);
  world.Step(0.1f);
  EXPECT_TRUE(animator->IsInState("Rest"));
  // The replacement is tied to the clip's name and not to the old base's clip object, so it
  // carries over.
  EXPECT_EQ(o->GetOverrides()[1].replacement->name, "Wolf_Walk");  // kept: the new base has a Walk too
}

TEST(AnimatorOverrideController, LoadsFromItsFileAsAnAnimatorsController) {
  // The process id keeps test runs at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("orv-override-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources" / "Anim" / "Clips");
  std::ofstream(root / "Resources" / "Anim" / "Base.json") << kBase;
  std::ofstream(root / "Resources" / "Anim" / "Clips" / "Wolf_Walk.json")
      << R"({"name": "Wolf_Walk", "length": 2, "loop": true, "events": [{"time": 1.5, "function": "Howl"}]})";
  std::ofstream(root / "Resources" / "Anim" / "Wolf.json") << R"({"$type": "AnimatorOverrideController",
      "baseController": "Anim/Base", "overrides": [{"original": "Walk", "replacement": "Anim/Clips/Wolf_Walk"}]})";
  std::ofstream(root / "Resources" / "Anim" / "Lost.json")
      << R"({"$type": "AnimatorOverrideController", "baseController": "Anim/Missing"})";
  {
    // The inner block ends the world and its resources before the directory is removed.
    engine::World world;
    engine::World::Scope scope(world);
    // Set before the template is filled, since "Anim/Wolf" and the paths inside that file are
    // resolved against this root.
    engine::Resources::Of(world).SetDataRoot(root);
    engine::RegisterAnimationComponents();
    engine::Template t;
    engine::ReadContext ctx;
    ASSERT_TRUE(engine::Template::FillAsset(t, nlohmann::json::parse(R"({"name": "Wolf", "components": [
        {"type": "Calls"}, {"type": "Animator", "fields": {"controller": "Anim/Wolf"}}]})"),
                                            ctx));
    engine::Object* wolf = engine::Instantiate(t);
    ASSERT_NE(wolf, nullptr);
    auto* animator = wolf->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator->HasController());
    animator->SetFloat("Speed", 1.0f);
    // The same 2.1 seconds as one step plus twenty in the test above, so again one howl.
    for (int i = 0; i < 21; ++i) world.Step(0.1f);
    EXPECT_EQ(wolf->GetComponent<Calls>()->howls, 1);

    // A base that cannot be found leaves a controller with no states.
    auto lost = engine::Resources::Of(world).Get<engine::AnimatorOverrideController>("Anim/Lost");
    // The load itself succeeds, so a caller that checks only for null would not notice the missing
    // base.
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->OverridesCount(), 0u);
    EXPECT_TRUE(lost->layers.empty());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
