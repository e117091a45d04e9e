/*
 * Runs actions whose commands show something to the player, and checks where the result appears
 * and how long it lasts. Each fixture test builds characters, puts commands on an action through a
 * setup callback, runs it with a caster and a target, and inspects the run's own components.
 * Triggers are read from the animators, while labels, sounds and particles are followed through
 * world steps until they end. Pooled labels and particles can still be inspected after their end
 * because they are only switched off, whereas a positional sound's object is destroyed. The last
 * test drives particles from a modifier instead of an action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/AddParticlesEffect.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/PlayAnimationGroupCommand.hpp"
#include "orvane/common/actions/PlayAudioCommand.hpp"
#include "orvane/common/actions/PlayAudioGroupCommand.hpp"
#include "orvane/common/actions/PlayParticlesOnHandleCommand.hpp"
#include "orvane/common/actions/ShowInGameLabelCommand.hpp"
#include "orvane/common/actions/TriggerAnimationCommand.hpp"
#include "orvane/common/actions/TriggerAnimationOnSourceCommand.hpp"
#include "orvane/common/actions/TriggerRandomAnimationCommand.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/HandleData.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"
#include "tests/orvane/common/actions/CommandFixture.hpp"

namespace orvane::common {
namespace {

using PresentationCommandsTest = CommandFixture;

bool Fired(const CommandFixture::Character& c, const char* trigger) {
  return c.animator->IsTriggerSet(trigger);
}
// A trigger set by one run still reads as set in the next, so a test that repeats runs must reset
// it in between. A trigger under a new name has to be added to this list to be covered.
void ClearTriggers(const CommandFixture::Character& c) {
  for (const char* t : {"A", "B", "Howl"}) c.animator->ResetTrigger(t);
}

// The draw is scaled by the count and cut down to an index: 0.49 * 2 = 0.98 gives 0, 0.5 * 2 gives
// 1, and 0.99 * 3 = 2.97 gives 2. A draw of exactly 1 would give 2 of 2, one past the end, so it
// wraps to 0.
TEST(TriggerRandomAnimation, EachDrawPicksItsShareAndADrawOfOneWrapsToTheFirst) {
  struct Case {
    float draw;
    std::size_t count;
    std::size_t index;
  };
  const Case cases[] = {{0.0f, 1, 0},  {0.7f, 1, 0}, {1.0f, 1, 0}, {0.0f, 2, 0},
                        {0.49f, 2, 0}, {0.5f, 2, 1}, {1.0f, 2, 0}, {0.99f, 3, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(TriggerRandomAnimationCommand::IndexFor(c.draw, c.count), c.index)
        << c.draw << " of " << c.count;
}

// Caster and target are different characters here, because with one character in both roles a
// trigger on the wrong side would go unnoticed. The random command acts on the source, and its
// single name makes the pick certain.
TEST_F(PresentationCommandsTest, TriggersFireOnTheSourceOrTheTargetAsTheirCommandSays) {
  Character caster = MakeCharacter("caster");
  Character wolf = MakeCharacter("wolf", {3.0f, 0.0f, 0.0f});
  Action* action = MakeAction("Howl", [](engine::Object& o) {
    o.AddComponent<TriggerAnimationOnSourceCommand>()->triggerName = "Howl";
    o.AddComponent<TriggerAnimationCommand>()->triggerName = "A";
    o.AddComponent<TriggerRandomAnimationCommand>()->triggerNames = {"B"};
  });
  Run(action, Params(caster, wolf));
  EXPECT_TRUE(Fired(caster, "Howl"));
  EXPECT_TRUE(Fired(caster, "B"));
  EXPECT_FALSE(Fired(caster, "A"));
  EXPECT_TRUE(Fired(wolf, "A"));
  EXPECT_FALSE(Fired(wolf, "Howl"));
}

// The group remembers its last trigger, so two commands sharing it take
// turns as one.
TEST_F(PresentationCommandsTest, AGroupSharedByTwoCommandsAlternatesAcrossBoth) {
  Character wolf = MakeCharacter("wolf");
  auto group = std::make_shared<AnimationGroup>();
  group->Triggers = {"A", "B"};
  // Both actions capture the same group pointer, so what the group remembers is shared between
  // their commands.
  const auto groupCommand = [&](const char* name) {
    return MakeAction(name, [&](engine::Object& o) {
      o.AddComponent<PlayAnimationGroupCommand>()->animationGroup = group;
    });
  };
  Action* first = groupCommand("first");
  Action* second = groupCommand("second");
  std::string last;
  // Even runs use the first action and odd runs the second. If each command remembered its own
  // last trigger, two neighbouring runs could fire the same one and the comparison with last would
  // fail.
  for (int i = 0; i < 6; ++i) {
    Run(i % 2 ? second : first, Params(wolf, wolf));
    const std::string fired = Fired(wolf, "A") ? "A" : (Fired(wolf, "B") ? "B" : "");
    ASSERT_FALSE(fired.empty());
    EXPECT_NE(fired, last) << "run " << i;
    last = fired;
    // Without this, a trigger from an earlier run would still read as set, and A, which is tested
    // first, would hide a later B.
    ClearTriggers(wolf);
  }
}

TEST_F(PresentationCommandsTest, LabelsShowAtTheHandleAndHideAfterTheirOwnTime) {
  Character wolf = MakeCharacter("wolf", {4.0f, 0.0f, 2.0f});
  auto* labels = InGameLabelController::Instance();
  Action* action = MakeAction("Label", [](engine::Object& o) {
    auto* atHead = o.AddComponent<ShowInGameLabelCommand>();
    atHead->text = "Stunned!";
    atHead->type = InGameLabelType::StunEffect;
    atHead->handle = HandleType::Head;
    // This command keeps its default handle and text, so its label is expected under the run's own
    // object instead of on the wolf, with an empty string.
    o.AddComponent<ShowInGameLabelCommand>()->type = InGameLabelType::Heal;  // None, empty text
  });
  const ActionRun run = Run(action, Params(wolf, wolf));
  ASSERT_EQ(labels->ShownCount(), 2u);
  std::vector<InGameLabelReusable*> shown;
  wolf.head->GetObject().GetComponentsInChildren<InGameLabelReusable>(shown);
  // Finding exactly one label under the head shows that the second one did not land there as well.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Text(), "Stunned!");
  EXPECT_EQ(shown[0]->Type(), InGameLabelType::StunEffect);
  EXPECT_EQ(shown[0]->GetTransform().Parent(), wolf.head);
  const glm::vec3 local = shown[0]->GetTransform().LocalPosition();
  EXPECT_NEAR(local.x, shown[0]->Offset().x, 1e-5f) << "at its style's offset from the head";
  EXPECT_NEAR(local.y, shown[0]->Offset().y, 1e-5f);

  std::vector<InGameLabelReusable*> atAction;
  run.Get()->GetObject().GetComponentsInChildren<InGameLabelReusable>(atAction);
  ASSERT_EQ(atAction.size(), 1u);
  EXPECT_EQ(atAction[0]->Text(), "");
  EXPECT_EQ(atAction[0]->Type(), InGameLabelType::Heal);

  const float clip = shown[0]->Duration();
  ASSERT_GT(clip, 0.3f) << "each style has its clip";
  // One timeline serves both labels. At clip - 0.2 both must still show, and at clip + 0.1 both
  // must be gone, which holds only if the second clip ends within 0.05 s of the first.
  ASSERT_NEAR(atAction[0]->Duration(), clip, 0.05f) << "this test needs both clips alike";
  RunFor(clip - 0.2f);
  EXPECT_EQ(labels->ShownCount(), 2u);
  RunFor(0.3f);
  EXPECT_EQ(labels->ShownCount(), 0u);
  EXPECT_FALSE(shown[0]->GetObject().ActiveSelf()) << "back in its pool";
}

class AudioCommandsTest : public CommandFixture {
 protected:
  // The base fixture is complete before this body runs, so its world is there to receive the
  // manager's object.
  AudioCommandsTest() {
    engine::Object* o = engine::Object::Create("SoundManager");
    manager_ = o->AddComponent<SoundManager>();
  }
  // With onCharacter set, the sound plays through the character's own voice; otherwise it gets a
  // source of its own placed at the character.
  Action* Sound(float length, float chance = 1.0f, bool onCharacter = false) {
    auto clip = engine::AudioClip::Make("Howl", length);
    return MakeAction("Sound", [&](engine::Object& o) {
      auto* c = o.AddComponent<PlayAudioCommand>();
      c->audioClip = clip;
      c->chance = chance;
      c->playOnCharacter = onCharacter;
    });
  }
  SoundManager* manager_ = nullptr;
};

TEST_F(AudioCommandsTest, AChanceOfAHalfPlaysAboutHalfOfAThousandSeededRuns) {
  // A fixed seed makes the draws repeat from run to run, so the count below cannot fail at random.
  // For 1000 even draws the standard deviation is about 16, which puts the limits of 450 and 550
  // roughly three deviations from 500.
  world_.GetRandom().SetSeed(20);
  Character wolf = MakeCharacter("wolf");
  const auto playedIn = [&](Action* action, int runs) {
    int played = 0;
    for (int i = 0; i < runs; ++i) {
      const ActionRun run = Run(action, Params(wolf, wolf));
      // A run that lost its draw has no source. This has to be read before the action is stopped,
      // since stopping ends the command's sound.
      if (run.Get()->GetComponent<PlayAudioCommand>()->AudioSource()) ++played;
      ActionManager::Instance()->StopAction(run);
    }
    return played;
  };
  const int half = playedIn(Sound(0.05f, 0.5f), 1000);
  EXPECT_GT(half, 450);
  EXPECT_LT(half, 550);
  EXPECT_EQ(playedIn(Sound(0.05f, 0.0f), 200), 0);
}

TEST_F(AudioCommandsTest, APositionalSoundSitsAtTheCentreHandleAndIsGoneAfterItsLength) {
  Character wolf = MakeCharacter("wolf", {2.0f, 0.0f, 0.0f});
  const ActionRun run = Run(Sound(0.5f), Params(wolf, wolf));
  engine::AudioSource* source = run.Get()->GetComponent<PlayAudioCommand>()->AudioSource();
  ASSERT_NE(source, nullptr);
  // The source is destroyed during this test, so the raw pointer must not be used after that; the
  // Ref reads as null instead.
  engine::Ref<engine::AudioSource> kept(source);
  EXPECT_EQ(source->GetTransform().Parent(), &wolf.object->GetTransform());
  EXPECT_TRUE(source->IsPlaying());
  // The action takes its length from the clip, so it ends by itself at 0.5 s, between the checks
  // at 0.4 s and 0.7 s.
  EXPECT_FLOAT_EQ(run.Get()->Duration(), 0.5f);
  RunFor(0.4f);
  EXPECT_TRUE(kept.Get());
  RunFor(0.3f);
  EXPECT_FALSE(kept.Get()) << "its object went with the command's reset";
  EXPECT_EQ(manager_->PlaybackCount(), 0u);
}

// The command's sound ends with its action; a group's plays out.
TEST_F(AudioCommandsTest, StoppingTheActionCutsACommandSoundButNotAGroupSound) {
  Character wolf = MakeCharacter("wolf");
  const ActionRun own = Run(Sound(3.0f, 1.0f, true), Params(wolf, wolf));
  EXPECT_TRUE(wolf.voice->IsPlaying());
  RunFor(0.2f);
  ActionManager::Instance()->StopAction(own);
  EXPECT_FALSE(wolf.voice->IsPlaying());

  auto group = std::make_shared<AudioGroup>();
  // With a single clip in the group the pick is certain, so the action's length must be that
  // clip's 3 s.
  group->Clips = {engine::AssetRef<engine::AudioClip>(engine::AudioClip::Make("Whimper", 3.0f))};
  Action* whimper = MakeAction(
      "Whimper", [&](engine::Object& o) { o.AddComponent<PlayAudioGroupCommand>()->audioGroup = group; });
  const ActionRun run = Run(whimper, Params(wolf, wolf));
  EXPECT_FLOAT_EQ(run.Get()->Duration(), 3.0f);
  RunFor(0.2f);
  ActionManager::Instance()->StopAction(run);
  EXPECT_TRUE(wolf.voice->IsPlaying());
  // Only 2.2 s of the 3 s clip have passed by the last check, so the voice is still playing long
  // after its action was stopped.
  RunFor(2.0f);
  EXPECT_TRUE(wolf.voice->IsPlaying());
}

// A target without a voice of its own hears nothing: no source reaches the
// sound manager, and nothing is reported.
TEST_F(AudioCommandsTest, MissingClipsAndVoicesPlayNothingQuietly) {
  // The last argument leaves the character without a voice, which is the only place a sound with
  // onCharacter set could play.
  Character mute = MakeCharacter("mute", {}, false);
  logging::Capture capture;
  const ActionRun onMute = Run(Sound(1.0f, 1.0f, true), Params(mute, mute));
  EXPECT_EQ(onMute.Get()->GetComponent<PlayAudioCommand>()->AudioSource(), nullptr);
  EXPECT_EQ(manager_->PlaybackCount(), 0u);
  EXPECT_FALSE(capture.Contains("no audio source"));

  Action* unnamed = MakeAction("Unnamed", [](engine::Object& o) {
    auto* c = o.AddComponent<PlayAudioCommand>();
    // With the clip switched off, the command looks its sound up by name. An unknown name must
    // leave it with a duration of 0 and no playback, so the action does not wait for a sound that
    // never started.
    c->useAudioClip = false;
    c->soundName = "NoSuchSound";
  });
  const ActionRun run = Run(unnamed, Params(mute, mute));
  EXPECT_FLOAT_EQ(run.Get()->GetComponent<PlayAudioCommand>()->Duration(), 0.0f);
  EXPECT_EQ(manager_->PlaybackCount(), 0u);
}

class ParticlesTest : public CommandFixture {
 protected:
  // The parameter's name is filled in even when fromParameter is off, so the flag alone decides
  // whether the skill's number is used.
  Action* Burst(const char* path, HandleType handle, bool fromParameter = false) {
    return MakeAction("Burst", [&](engine::Object& o) {
      auto* c = o.AddComponent<PlayParticlesOnHandleCommand>();
      c->particleTemplate = engine::AssetRef<engine::Template>(std::string(path));
      c->handle = handle;
      c->relativePosition = {0.0f, 0.5f, 0.0f};
      c->useParameterDuration = fromParameter;
      c->parameterDurationName = "BurstDuration";
    });
  }
};

TEST_F(ParticlesTest, TheCommandPlaysForItsSystemsDurationOrASkillsNumberThatSticks) {
  Character wolf = MakeCharacter("wolf");
  const ActionRun plain = Run(Burst("Particles/FrostBurst", HandleType::Head), Params(wolf, wolf));
  auto* command = plain.Get()->GetComponent<PlayParticlesOnHandleCommand>();
  quality::ParticleReusable* instance = command->ParticlesInstance();
  ASSERT_NE(instance, nullptr);
  const float own = instance->Duration();
  ASSERT_GT(own, 0.0f);
  EXPECT_EQ(instance->GetTransform().Parent(), wolf.head);
  EXPECT_EQ(instance->GetTransform().LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
  EXPECT_TRUE(instance->System()->IsPlaying());
  EXPECT_FLOAT_EQ(command->Duration(), own);
  // The small extra time carries the run past the end of the system's own duration. The instance
  // can still be read afterwards because it is switched off and not destroyed.
  RunFor(own + 0.15f);
  EXPECT_FALSE(instance->GetObject().ActiveSelf()) << "back in its pool after its duration";

  Action* timed = Burst("Particles/FrostBurst", HandleType::Center, true);
  // The skill's 3 s replace the system's own duration: the particles are still held at 2.8 s and
  // released by 3.2 s.
  const ActionRun first = Run(timed, Params(wolf, wolf, {{"BurstDuration", 3.0f}}));
  auto* timedCommand = first.Get()->GetComponent<PlayParticlesOnHandleCommand>();
  EXPECT_FLOAT_EQ(first.Get()->Duration(), 3.0f);
  RunFor(2.8f);
  EXPECT_NE(timedCommand->ParticlesInstance(), nullptr);
  RunFor(0.4f);
  EXPECT_EQ(timedCommand->ParticlesInstance(), nullptr);
  // Both runs start from the same action, and this one passes no BurstDuration. The 3 s read by
  // the first run must still stand in customDuration instead of falling back to a default.
  const ActionRun later = Run(timed, Params(wolf, wolf));
  EXPECT_FLOAT_EQ(later.Get()->GetComponent<PlayParticlesOnHandleCommand>()->customDuration, 3.0f)
      << "a run without the number keeps the last one";
}

TEST_F(ParticlesTest, ParticlesGoOnTheCastObjectOfTheRun) {
  Character wolf = MakeCharacter("wolf");
  engine::Object* spit = engine::Object::Create("spit");
  spit->GetTransform().SetPosition({5.0f, 1.0f, 5.0f});
  auto params = Params(wolf, wolf);
  // The cast object travels in the run's context, so it has to be set before the run starts. It
  // stands apart from the wolf, so particles attached to a character by mistake would have a
  // different parent.
  params->Set(HandleData::CAST_OBJECT, engine::Ref<engine::Transform>(&spit->GetTransform()));
  const ActionRun run = Run(Burst("Particles/FrostBurst", HandleType::CastObject), params);
  quality::ParticleReusable* instance =
      run.Get()->GetComponent<PlayParticlesOnHandleCommand>()->ParticlesInstance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetTransform().Parent(), &spit->GetTransform());
}

TEST_F(ParticlesTest, TheEffectKeepsItsParticlesForTheModifiersStayAndCanKeepTheTemplatesTurn) {
  Character wolf = MakeCharacter("wolf");
  engine::Object* o = engine::Object::Create("stun");
  auto* modifier = o->AddComponent<Modifier>();
  // With automatic removal off, the particles can end only through the RemoveModifier call at the
  // end of the test.
  modifier->autoRemove = false;
  auto* effect = o->AddComponent<AddParticlesEffect>();
  effect->particleReusable = engine::AssetRef<engine::Template>(std::string("Particles/StunStars"));
  effect->handle = HandleType::Head;
  effect->relativePosition = {0.0f, 3.0f, 0.0f};
  effect->useOriginalParticleRotation = true;
  // The modifier is handed over inactive, with its fields already filled in, so the effect does
  // not start before AddModifier gives it a context and a character.
  o->SetActive(false);
  wolf.modifiers->AddModifier(modifier, nullptr, Params(wolf, wolf), false);
  quality::ParticleReusable* stars = effect->ParticlesInstance();
  ASSERT_NE(stars, nullptr);
  // The expected turn is read from the template itself, so the test holds whatever rotation that
  // asset has.
  const glm::quat templateTurn = quality::ParticleManager::Instance()
                                     ->GetTemplate("Particles/StunStars")
                                     ->GetTransform()
                                     .LocalRotation();
  EXPECT_EQ(stars->GetTransform().Parent(), wolf.head);
  EXPECT_EQ(stars->GetTransform().LocalPosition(), glm::vec3(0.0f)) << "the relative pose is ignored";
  // Two unit quaternions with a dot product of 1 describe the same rotation, which avoids
  // comparing their four parts one by one.
  EXPECT_NEAR(glm::dot(stars->GetTransform().LocalRotation(), templateTurn), 1.0f, 1e-5f);
  // A recalculation while the modifier is active must keep the same instance; a new one would
  // restart the visible effect whenever stats change.
  wolf.modifiers->Recalculate();
  EXPECT_EQ(effect->ParticlesInstance(), stars) << "a refresh leaves it playing";
  wolf.modifiers->RemoveModifier(modifier, nullptr, false);
  EXPECT_FALSE(stars->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace orvane::common
