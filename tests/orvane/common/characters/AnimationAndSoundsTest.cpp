/*
 * Steps a small world frame by frame with a mover whose values the tests write, then reads back
 * what the character code did to its animator and its audio. The animator gets a controller
 * without transitions in most animation tests, so written parameters and fired triggers stay where
 * a test can read them; one test loads the stored controller to follow clip events through to
 * footstep sounds. The fixtures build on each other: the sound and water fixtures inherit the
 * world and scope, and judge by the play history of the world's audio system. Time passes only
 * through Step, so the waits, delays and means checked here are sums of the step lengths passed
 * in.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Resources.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/AnimationGroup.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/EnvironmentCollisionHandler.hpp"
#include "orvane/common/characters/FootstepsController.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"

namespace orvane::common {
namespace {

// A mover that goes where the test says.
class ScriptedMover : public engine::Component, public IMovementController {
 public:
  // Tests write these three fields directly between steps. The speed and input setters below do
  // nothing, so nothing but the fields drives the animation.
  glm::vec3 velocity{0.0f};
  float rotation = 0.0f;
  bool grounded = true;
  glm::vec3 Velocity() const override { return velocity; }
  void SetVelocity(const glm::vec3& v) override { velocity = v; }
  bool IsGrounded() const override { return grounded; }
  void Stop() override { velocity = glm::vec3(0.0f); }
  void SetInput(float, float) override {}
  bool MovementEnabled() const override { return true; }
  void SetMovementEnabled(bool) override {}
  float Speed() const override { return 0.0f; }
  void SetSpeed(float) override {}
  float AngularSpeed() const override { return 0.0f; }
  void SetAngularSpeed(float) override {}
  float ForwardInput() const override { return 0.0f; }
  float RotationInput() const override { return 0.0f; }
  float Rotation() const override { return rotation; }
  void SetRotation(float r) override { rotation = r; }
};

// Builds a new controller on each call, so setting it on an animator also brings the parameters
// back to their defaults: IsAlive true by its defaultBool, IsGrounded false. Its single state has
// no transitions, so nothing here consumes a trigger.
std::shared_ptr<engine::AnimatorController> ParametersOnly() {
  auto c = std::make_shared<engine::AnimatorController>();
  EXPECT_TRUE(engine::ReadValue(nlohmann::json::parse(R"({"parameters": [
      {"name": "HorizontalVelocity"}, {"name": "AngularSpeed"}, {"name": "IsGrounded", "type": "Bool"},
      {"name": "DeathVariant", "type": "Int"}, {"name": "IsAlive", "type": "Bool", "defaultBool": true},
      {"name": "SniffStart", "type": "Trigger"}, {"name": "SniffEnd", "type": "Trigger"},
      {"name": "StretchStart", "type": "Trigger"}, {"name": "StretchEnd", "type": "Trigger"}],
      "layers": [{"states": [{"name": "Idle"}]}]})"),
                                *c)
                  .Ok());
  return c;
}

class AnimationTest : public ::testing::Test {
 protected:
  // The scope opens before the body runs, and each Object::Create in the tests relies on it for
  // its world.
  AnimationTest() : scope_(world_) { EnsureCharacterComponents(); }
  // A character whose animator (on its model child) has no transitions, so
  // fired triggers stay readable.
  CharacterAnimationController* Make(bool animal, bool withMover = true) {
    root_ = engine::Object::Create(animal ? "Wolf" : "Hero");
    // The root stays inactive while the parts are attached, so the animation component is switched
    // on only once the cache, the mover and the animator with its controller are in place.
    root_->SetActive(false);
    if (animal) root_->AddComponent<NPCInfo>();
    root_->AddComponent<CharacterCache>();
    initializer_ = root_->AddComponent<CharacterInitializer>();
    // Without a mover the field is not written, so mover_ must not be used after Make(animal,
    // false).
    if (withMover) mover_ = root_->AddComponent<ScriptedMover>();
    animator_ = engine::Object::Create("Model", &root_->GetTransform())->AddComponent<engine::Animator>();
    animator_->SetController(ParametersOnly());
    animation_ = root_->AddComponent<CharacterAnimationController>();
    root_->SetActive(true);
    return animation_;
  }
  float Velocity() const { return animator_->GetFloat("HorizontalVelocity"); }

  // Declared before scope_, which is built from it: members are destroyed in reverse order, so the
  // scope closes while the world still exists.
  engine::World world_;
  engine::World::Scope scope_;
  engine::Object* root_ = nullptr;
  CharacterInitializer* initializer_ = nullptr;
  ScriptedMover* mover_ = nullptr;
  engine::Animator* animator_ = nullptr;
  CharacterAnimationController* animation_ = nullptr;
};

TEST_F(AnimationTest, APlayersSpeedIsTheMeanOfItsLastFiveFramesAndSignedByDirection) {
  Make(false);
  mover_->velocity = {0.0f, 0.0f, 8.0f};
  // The sum is divided by five from the first frame on, with the frames not yet seen counting as
  // zero: one frame at 8 gives 8 / 5 = 1.6, two give 16 / 5 = 3.2, and the fifth reaches 8. The
  // sixth stays at 8 because the oldest frame drops out.
  for (float expected : {1.6f, 3.2f, 4.8f, 6.4f, 8.0f, 8.0f}) {
    world_.Step(0.1f);
    EXPECT_NEAR(Velocity(), expected, 1e-4f);
  }
  mover_->velocity = {0.0f, 0.0f, -4.0f};
  // Five steps push the last 8 out of the mean, so what is left is the new speed with the sign of
  // moving backward.
  for (int i = 0; i < 5; ++i) world_.Step(0.1f);
  EXPECT_NEAR(Velocity(), -4.0f, 1e-4f);
  mover_->rotation = 10.0f;
  world_.Step(0.1f);
  // A rotation of 10 shows as a hundredth of itself after a single frame. A mean over five frames
  // would have given 0.02 here.
  EXPECT_FLOAT_EQ(animator_->GetFloat("AngularSpeed"), 0.1f);
  EXPECT_TRUE(animator_->GetBool("IsGrounded"));
}

// The parameters a player and an animal show, frame by frame, through runs,
// turns, slopes, a turned pose, long stands (pressed into the ground too),
// tiny speeds, a lost footing and writes by others, folded into one number:
// the values must stay as they were bit for bit, whatever shortcut a
// standing character takes.
TEST_F(AnimationTest, TheParametersOfAScriptedOutingStayBitForBit) {
  // Each outing builds its own character and destroys it at the end, so the player and the animal
  // share the world but no state of the character. The animal also gets data and a scale of 1.5.
  const auto outing = [this](bool animal) {
    Make(animal);
    if (animal) {
      initializer_->Initialize(std::make_shared<SpecificCharacterData>());
      root_->GetTransform().SetLocalScale(glm::vec3(1.5f));
    }
    std::uint64_t hash = 1469598103934665603ull;
    const auto fold = [&hash](std::uint32_t v) {
      // Mixes in the four bytes of a value, lowest first, by xor and then multiply. The result
      // depends on the order of the values as well as on their bits, so the expected numbers hold
      // only for this seed, multiplier, byte order and order of folding.
      for (int b = 0; b < 4; ++b) hash = (hash ^ ((v >> (8 * b)) & 0xffu)) * 1099511628211ull;
    };
    for (int frame = 0; frame < 260; ++frame) {
      // Twenty frames to a phase make 13 phases: 0 to 9 have their own case, and 10 to 12, frames
      // 200 to 259, fall to the default. What a phase does not set carries over from the one
      // before.
      const int phase = frame / 20;
      const float f = static_cast<float>(frame);
      switch (phase) {
        case 0:
          mover_->velocity = {0.0f, 0.0f, 0.3f * f};
          break;
        case 1:
          mover_->velocity = {1.0f, 0.5f, -2.0f};
          mover_->rotation = 30.0f;
          break;
        case 2:
          mover_->velocity = glm::vec3(0.0f);
          mover_->rotation = 0.0f;
          break;
        case 3:
          root_->GetTransform().SetRotation(
              glm::angleAxis(0.1f * f, glm::normalize(glm::vec3(1.0f, 2.0f, 0.5f))));
          // Every third frame stands still while the pose keeps turning, so moving and standing
          // frames mix within one five-frame window.
          mover_->velocity = {0.0f, 0.0f, frame % 3 == 0 ? 0.0f : 4.0f};
          break;
        case 4:
          // Negative zero compares equal to zero but has other bits, so a standing check by
          // comparison and one by bits would part ways here.
          mover_->velocity = {0.0f, -0.0f, 0.0f};
          mover_->grounded = frame % 7 != 0;
          break;
        case 5:
          // Small, yet not zero: it must not be taken for standing.
          mover_->velocity = {1e-3f, 0.0f, 0.0f};
          mover_->rotation = 2.0f;
          break;
        case 6:
          mover_->velocity = glm::vec3(0.0f);
          mover_->rotation = 0.0f;
          // These writes come before the step, so the character meets a changed animator within
          // the same frame. Frames with remainder 3 or 4 are left alone, which lets it also settle
          // between disturbances.
          if (frame % 5 == 0) animator_->SetFloat("HorizontalVelocity", 9.0f);
          if (frame % 5 == 1) animator_->SetBool("IsGrounded", false);
          if (frame % 5 == 2) animator_->SetFloat("AngularSpeed", -1.0f);
          break;
        case 7:
          // Happens at frames 140 and 150 only. The mover keeps the zero velocity and rotation of
          // the phase before, so the character is standing when its parameters fall back to their
          // defaults.
          if (frame % 10 == 0) animator_->SetController(ParametersOnly());
          break;
        case 8:
          mover_->velocity = {0.0f, 0.0f, -7.0f};
          mover_->grounded = frame % 2 == 0;
          break;
        case 9:
          mover_->velocity = glm::vec3(0.0f);
          mover_->grounded = true;
          break;
        default:  // standing on a slope, pressed into it
          mover_->velocity = {0.0f, -2.0f, 0.0f};
          break;
      }
      world_.Step(0.05f);
      // The bits are folded rather than the value, so a difference in the last place, or a zero of
      // the other sign, changes the result.
      fold(std::bit_cast<std::uint32_t>(animator_->GetFloat("HorizontalVelocity")));
      fold(std::bit_cast<std::uint32_t>(animator_->GetFloat("AngularSpeed")));
      fold(animator_->GetBool("IsGrounded") ? 1u : 0u);
    }
    // Leaves root_, mover_ and the other pointers dangling until the next Make sets them again.
    engine::DestroyImmediate(root_);
    return hash;
  };
  // Recorded results, not values worked out by hand. Even reordering a float sum in the animation
  // code can change them, and a change to the script above always calls for new ones.
  EXPECT_EQ(outing(false), 8791880194551623253ull);
  EXPECT_EQ(outing(true), 9382042144917793435ull);
}

// A standing character leaves alone the parameters its animator still
// holds, but not one that someone else changed, nor those the animator went
// back to its defaults for, nor its own footing when that changes.
TEST_F(AnimationTest, AStandingCharacterPutsBackWhatChangedInItsAnimator) {
  Make(false);
  // Ten frames at rest are more than the five of the mean, so the character has settled before
  // others write to its animator.
  for (int i = 0; i < 10; ++i) world_.Step(0.1f);
  animator_->SetFloat("HorizontalVelocity", 5.0f);
  animator_->SetFloat("AngularSpeed", 2.0f);
  world_.Step(0.1f);
  EXPECT_EQ(Velocity(), 0.0f);
  EXPECT_EQ(animator_->GetFloat("AngularSpeed"), 0.0f);
  animator_->SetController(ParametersOnly());  // IsGrounded back to false
  world_.Step(0.1f);
  EXPECT_TRUE(animator_->GetBool("IsGrounded"));
  for (int i = 0; i < 10; ++i) world_.Step(0.1f);
  // Only the footing changes while the character goes on standing, so this fails if a standing
  // character skips its parameters without looking at the ground state.
  mover_->grounded = false;
  world_.Step(0.1f);
  EXPECT_FALSE(animator_->GetBool("IsGrounded"));
  mover_->rotation = 3.0f;
  world_.Step(0.1f);
  EXPECT_FLOAT_EQ(animator_->GetFloat("AngularSpeed"), 0.03f);
}

TEST_F(AnimationTest, AnAnimalsGaitFollowsItsThresholdsAtItsScale) {
  Make(true);
  auto data = std::make_shared<SpecificCharacterData>();
  initializer_->Initialize(data);
  // At scale 2 the first four gaits are the speed halved: 1 gives 0.5 and 6 gives 3. For 36
  // halving would give 18, but the gait is 3.5, so it does not simply grow with speed.
  root_->GetTransform().SetLocalScale(glm::vec3(2.0f));
  const struct {
    float speed, gait;
  } cases[] = {{1.0f, 0.5f}, {3.0f, 1.5f}, {5.0f, 2.5f}, {6.0f, 3.0f}, {36.0f, 3.5f}};
  for (const auto& c : cases) {
    mover_->velocity = {0.0f, 0.0f, c.speed};
    // Five steps are enough for the speed of the case before to leave a five-frame mean.
    for (int i = 0; i < 5; ++i) world_.Step(0.1f);
    EXPECT_NEAR(Velocity(), c.gait, 1e-4f) << c.speed;
  }
}

TEST_F(AnimationTest, ASpecialIdleStartsAfterTheWaitEndsAfterItsDurationAndNeverRepeats) {
  Make(false);
  animation_->specialIdleAnimations = {{"SniffStart", "SniffEnd", 2.0f},
                                       {"StretchStart", "StretchEnd", 2.0f}};
  // Equal bounds leave no room for chance in the wait, so only the choice of idle stays random and
  // the times below can be checked.
  animation_->specialIdleMinWait = animation_->specialIdleMaxWait = 5.0f;
  std::vector<std::pair<std::string, float>> fired;
  // 300 frames make 30 seconds. A round is 5 seconds of waiting and 2 of playing, so starts fall
  // near 5, 12, 19 and 26 and ends near 7, 14, 21 and 28: eight events, of which six are asked
  // for.
  for (int frame = 1; frame <= 300; ++frame) {
    world_.Step(0.1f);
    for (const char* t : {"SniffStart", "SniffEnd", "StretchStart", "StretchEnd"})
      if (animator_->IsTriggerSet(t)) {
        fired.emplace_back(t, frame * 0.1f);
        // No transition consumes the trigger, so without this reset it would be noted again on
        // every later frame.
        animator_->ResetTrigger(t);
      }
  }
  ASSERT_GE(fired.size(), 6u);
  EXPECT_NEAR(fired[0].second, 5.1f, 0.25f);
  EXPECT_NEAR(fired[1].second - fired[0].second, 2.0f, 0.25f);
  EXPECT_NEAR(fired[2].second - fired[1].second, 5.0f, 0.25f) << "then waits again";
  // Events alternate between start and end, so i is a start, i + 1 its end and i + 2 the next
  // start. The first four letters, Snif or Stre, tell which idle an event belongs to.
  for (std::size_t i = 0; i + 2 < fired.size(); i += 2) {
    EXPECT_EQ(fired[i].first.substr(0, 4), fired[i + 1].first.substr(0, 4)) << "each idle ends itself";
    EXPECT_NE(fired[i].first, fired[i + 2].first) << "never the same idle twice in a row";
  }

  // Moving ends a playing idle at once.
  animator_->ResetTrigger("SniffEnd");
  // An end trigger still set from before would satisfy the last check without the movement having
  // done anything.
  animator_->ResetTrigger("StretchEnd");
  while (!animator_->IsTriggerSet("SniffStart") && !animator_->IsTriggerSet("StretchStart"))
    world_.Step(0.1f);
  mover_->velocity = {0.0f, 0.0f, 3.0f};
  // One step of 0.1 seconds is far short of the idle's 2 seconds, so an end seen now comes from
  // the movement and not from the duration running out.
  world_.Step(0.1f);
  EXPECT_TRUE(animator_->IsTriggerSet("SniffEnd") || animator_->IsTriggerSet("StretchEnd"));
}

TEST_F(AnimationTest, DeathPicksAVariantThenLeavesLifeAndClearsTriggers) {
  Make(false);
  animation_->deathVariants = 3;
  // A trigger left waiting, to show that dying clears it. No step follows SetDeath, so its effects
  // must be in the animator as soon as it returns.
  animator_->SetTrigger("SniffStart");
  animation_->SetDeath();
  // The variant is random, so only its range can be checked: 0, 1 or 2 for three variants.
  EXPECT_GE(animator_->GetInteger("DeathVariant"), 0);
  EXPECT_LT(animator_->GetInteger("DeathVariant"), 3);
  EXPECT_FALSE(animator_->GetBool("IsAlive"));
  EXPECT_FALSE(animator_->IsTriggerSet("SniffStart"));
}

TEST_F(AnimationTest, ACharacterWithoutAMoverAnimatesAsStandingWithOneLogLine) {
  // Starts capturing before Make, so a warning given while the character is being switched on is
  // counted too.
  logging::Capture capture;
  Make(false, false);
  for (int i = 0; i < 5; ++i) world_.Step(0.1f);
  EXPECT_EQ(capture.Count(logging::Level::Warn, "has no mover"), 1u);
  EXPECT_FLOAT_EQ(Velocity(), 0.0f);
  // The controller's own default is false, so true here was written by the animation code for a
  // character without a mover.
  EXPECT_TRUE(animator_->GetBool("IsGrounded"));
}

// The mover is the one the character's cache gives: once it is gone the
// character stands, and a mover the cache is given afterwards is followed.
TEST_F(AnimationTest, TheMoverReadIsTheOneTheCacheGivesNow) {
  logging::Capture capture;
  Make(false);
  const auto run = [this](int frames) {
    for (int i = 0; i < frames; ++i) world_.Step(0.1f);
  };
  mover_->velocity = {0.0f, 0.0f, 8.0f};
  run(5);
  ASSERT_NEAR(Velocity(), 8.0f, 1e-4f);
  // mover_ dangles from here on, so the rest of the test uses next.
  engine::DestroyImmediate(mover_);
  run(5);
  EXPECT_NEAR(Velocity(), 0.0f, 1e-4f) << "its mover gone";
  EXPECT_EQ(capture.Count(logging::Level::Warn, "has no mover"), 1u);
  auto* next = root_->AddComponent<ScriptedMover>();
  next->velocity = {0.0f, 0.0f, 4.0f};
  // The refresh is part of the test: passing true makes the cache look again. Without it the
  // remembered miss would hide the new mover from the animation too.
  ASSERT_EQ(root_->GetComponent<CharacterCache>()->GetCachedComponent<IMovementController>(true), next);
  run(5);
  EXPECT_NEAR(Velocity(), 4.0f, 1e-4f) << "the cache's new mover";
}

TEST_F(AnimationTest, TheWalkClipsFootstepEventsReachTheFootsteps) {
  Make(false);
  // Replaces the bare controller with the stored one, as this test needs real states and clips.
  animator_->SetController(
      engine::Resources::Load<engine::AnimatorController>("Animation/CharacterAnimator"));
  engine::Object& model = animator_->GetObject();
  auto* source = model.AddComponent<engine::AudioSource>();
  // The footsteps go on the animator's own object, the model, and not on the character's root.
  auto* steps = model.AddComponent<FootstepsController>();
  steps->footstepsAudioSource = source;
  steps->footsteps = engine::AssetRef<AudioGroup>(std::string("Audio/Groups/Footsteps"));
  mover_->velocity = {0.0f, 0.0f, 1.5f};
  for (int i = 0; i < 30; ++i) world_.Step(0.1f);
  EXPECT_TRUE(animator_->IsInState("Walk"));
  const auto& audio = engine::AudioSystem::Of(world_);
  // Either clip may be picked for a step, so only their sum over the 3 seconds can be relied on.
  EXPECT_GE(audio.TimesPlayed("Footstep1") + audio.TimesPlayed("Footstep2"), 4);
}

TEST_F(AnimationTest, AnAnimationGroupNeverRepeatsItsLastTrigger) {
  AnimationGroup group;
  // A group without triggers answers with an empty string, so a caller must be ready for one.
  EXPECT_EQ(group.GetRandomTrigger(), "");
  group.Triggers = {"A", "B"};
  std::string last = group.GetRandomTrigger();
  // With two triggers, never repeating means strict alternation, so each draw is fully decided by
  // the one before.
  for (int i = 0; i < 6; ++i) {
    const std::string next = group.GetRandomTrigger();
    EXPECT_NE(next, last);
    last = next;
  }
  // With one trigger there is nothing else to choose, so the rule gives way and the same one is
  // returned again.
  group.Triggers = {"Only"};
  EXPECT_EQ(group.GetRandomTrigger(), "Only");
  EXPECT_EQ(group.GetRandomTrigger(), "Only");
}

class SoundsTest : public AnimationTest {
 protected:
  engine::AudioSystem& Audio() { return engine::AudioSystem::Of(world_); }
};

TEST_F(SoundsTest, RoamSoundsFollowTheDataAndPauseBetweenTheirBounds) {
  engine::Object* o = engine::Object::Create("Wolf");
  // Inactive until its audio source is set, so the sounds component is never active without one.
  o->SetActive(false);
  auto* initializer = o->AddComponent<CharacterInitializer>();
  auto* source = o->AddComponent<engine::AudioSource>();
  auto* sounds = o->AddComponent<CharacterSounds>();
  sounds->characterAudioSource = source;
  o->SetActive(true);
  auto group = std::make_shared<AudioGroup>();
  // The 2.5 is the clip's length in seconds, which the bounds on the intervals below build on.
  group->Clips = {engine::AssetRef<engine::AudioClip>(engine::AudioClip::Make("Howl", 2.5f))};
  auto data = std::make_shared<SpecificCharacterData>();
  data->SetSounds(group);
  // In order: volume, spread distance, shortest and longest pause. Initialize carries them over to
  // the audio source and the sounds component.
  data->SetSoundProperties({0.7f, 40.0f, 10.0f, 20.0f});
  initializer->Initialize(data);
  EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
  EXPECT_FLOAT_EQ(source->maxDistance, 40.0f);
  EXPECT_FLOAT_EQ(sounds->minRoamInterval, 10.0f);

  // This makes 200 seconds. Even at the longest interval of 22.5 seconds about eight howls fit, so
  // five is a cautious demand.
  for (int i = 0; i < 2000; ++i) world_.Step(0.1f);
  std::vector<double> starts;
  for (const auto& p : Audio().History())
    if (p.clip == "Howl") starts.push_back(p.time);
  ASSERT_GE(starts.size(), 5u);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    // From start to start is the clip plus the pause: 2.5 + 10 = 12.5 at least and 2.5 + 20 = 22.5
    // at most. The 0.15 allows for times that fall on steps of 0.1.
    EXPECT_GE(starts[i] - starts[i - 1], 12.5 - 0.15);
    EXPECT_LE(starts[i] - starts[i - 1], 22.5 + 0.15);
  }

  // An edit of the data reaches the live character.
  data->SetSoundProperties({0.2f, 10.0f, 1.0f, 2.0f});
  // Neither a step nor a new Initialize lies between the edit and this check, so the setter itself
  // must pass the values on.
  EXPECT_FLOAT_EQ(source->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(sounds->maxRoamInterval, 2.0f);
}

TEST_F(SoundsTest, DataWithoutSoundPropertiesTakesTheDefaults) {
  SpecificCharacterData data;
  // Only the name is given, so the values below are what reading leaves for fields the stored form
  // does not mention.
  EXPECT_TRUE(engine::ReadValue(nlohmann::json::parse(R"({"displayName": "Fox"})"), data).Ok());
  EXPECT_FLOAT_EQ(data.SoundProperties().Volume, 1.0f);
  EXPECT_FLOAT_EQ(data.SoundProperties().SpreadDistance, 30.0f);
  EXPECT_FLOAT_EQ(data.SoundProperties().MinRoamPlaybackRate, 10.0f);
  EXPECT_FLOAT_EQ(data.SoundProperties().MaxRoamPlaybackRate, 20.0f);
  EXPECT_FLOAT_EQ(data.Measurements().Scale, 1.0f);
}

class WaterTest : public SoundsTest {
 protected:
  FootstepsController* MakeSteps(engine::Object* on) {
    auto* source = on->AddComponent<engine::AudioSource>();
    auto* steps = on->AddComponent<FootstepsController>();
    steps->footstepsAudioSource = source;
    steps->footsteps = engine::AssetRef<AudioGroup>(std::string("Audio/Groups/Footsteps"));
    steps->waterSplashes = engine::AssetRef<AudioGroup>(std::string("Audio/Groups/WaterSplashes"));
    return steps;
  }
  // Returns the start times of the clips whose names begin with Splash, in the order of the
  // history. The rfind with position 0 is a test of the prefix.
  std::vector<double> Splashes() {
    std::vector<double> times;
    for (const auto& p : Audio().History())
      if (p.clip.rfind("Splash", 0) == 0) times.push_back(p.time);
    return times;
  }
};

TEST_F(WaterTest, EnteringWaterSplashesAndOnlyEverySixthStepSplashesAgain) {
  FootstepsController* steps = MakeSteps(engine::Object::Create("Wolf"));
  steps->setInWater(true);
  world_.Step(0.05f);
  steps->footstep1();  // t = 0.05, count 0: replaces the entry splash
  for (int i = 0; i < 6; ++i) world_.Step(0.05f);
  steps->footstep1();  // t = 0.35, count 1: silent
  for (int i = 0; i < 10; ++i) world_.Step(0.05f);
  const std::vector<double> splashes = Splashes();
  ASSERT_EQ(splashes.size(), 1u);
  // The splash sounds half a second after the step that asked for it: 0.05 + 0.5 = 0.55. The
  // tolerance is about half a step, too narrow for a splash at 0.50, half a second after entering.
  EXPECT_NEAR(splashes[0], 0.55, 0.026);
  for (int i = 0; i < 4; ++i) steps->footstep1();  // counts 2 to 5
  // One second is longer than the delay, so a splash wrongly asked for by counts 2 to 5 would have
  // sounded by now.
  world_.Step(1.0f);
  EXPECT_EQ(Splashes().size(), 1u);
  steps->footstep1();  // count 6
  // Twelve steps make 0.6 seconds, just past the delay of the splash that count 6 asked for.
  for (int i = 0; i < 12; ++i) world_.Step(0.05f);
  EXPECT_EQ(Splashes().size(), 2u);

  steps->setInWater(false);
  steps->footstep1();
  world_.Step(0.05f);
  EXPECT_GE(Audio().TimesPlayed("Footstep1") + Audio().TimesPlayed("Footstep2"), 1);
}

TEST_F(WaterTest, OnlyALayerNamedExactlyWaterIsWater) {
  world_.Objects().SetLayerName(4, "Water");
  world_.Objects().SetLayerName(5, "water");
  for (int layer : {4, 5}) {
    engine::Object* pool = engine::Object::Create("Pool");
    pool->SetLayer(layer);
    // The pools stand at x = 80 and x = 100 and reach 3 to each side, so 77 to 83 and 97 to 103.
    // The places 10 before and 10 after a pool's centre lie clear of both.
    pool->GetTransform().SetPosition({20.0f * static_cast<float>(layer), 0.0f, 0.0f});
    auto* box = pool->AddComponent<engine::BoxCollider>();
    box->SetSize({6.0f, 2.0f, 6.0f});
    box->SetTrigger(true);
  }
  const struct {
    int layer;
    bool wet;
  } cases[] = {{4, true}, {5, false}};
  for (const auto& c : cases) {
    engine::Object* wolf = engine::Object::Create("Wolf");
    wolf->GetTransform().SetPosition({20.0f * static_cast<float>(c.layer) - 10.0f, 0.0f, 0.0f});
    wolf->AddComponent<engine::CharacterController>();
    wolf->AddComponent<EnvironmentCollisionHandler>();
    // The footsteps sit on a child while the collision handler sits on the root, so the handler
    // has to reach down to the model to tell it about the water.
    FootstepsController* steps = MakeSteps(engine::Object::Create("Model", &wolf->GetTransform()));
    // A step spent outside comes first, so that the move into the pool counts as an entry.
    world_.Step(0.1f);
    wolf->GetTransform().SetPosition({20.0f * static_cast<float>(c.layer), 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) world_.Step(0.1f);
    EXPECT_EQ(steps->InWater(), c.wet) << c.layer;
    wolf->GetTransform().SetPosition({20.0f * static_cast<float>(c.layer) + 10.0f, 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) world_.Step(0.1f);
    // For the wet case this shows that leaving the volume ends the water state; for the other it
    // must simply have stayed dry.
    EXPECT_FALSE(steps->InWater()) << c.layer;
  }
}

}  // namespace
}  // namespace orvane::common
