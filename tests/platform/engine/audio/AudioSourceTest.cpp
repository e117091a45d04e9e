/*
 * Checks sound playback without hearing any: sources and the audio system run on the world's step
 * time, and the tests read back clip time, play counts and history. A clip is made from a name and
 * a length alone. Steps are sized to pass an end, a delay or a loop point by a known amount, so
 * the leftover time can be checked too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace {

TEST(AudioSource, ClipEndsAtItsLengthOnTheVirtualClock) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* s = engine::Object::Create("Wolf")->AddComponent<engine::AudioSource>();
  s->SetClip(engine::AudioClip::Make("howl", 1.0f));
  s->Play();
  for (int i = 0; i < 9; ++i) world.Step(0.1f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.9f, 1e-4f);
  world.Step(0.11f);
  EXPECT_FALSE(s->IsPlaying());
  auto& audio = engine::AudioSystem::Of(world);
  ASSERT_EQ(audio.History().size(), 1u);
  EXPECT_EQ(audio.History()[0].object, "Wolf");
  EXPECT_EQ(audio.History()[0].clip, "howl");
}

TEST(AudioSource, DelayedPlayStartsAfterItsDelay) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* s = engine::Object::Create()->AddComponent<engine::AudioSource>();
  s->SetClip(engine::AudioClip::Make("amb", 1.0f));
  s->PlayDelayed(0.5f);
  auto& audio = engine::AudioSystem::Of(world);
  // Four frames reach 0.4, short of the delay. The next step reaches 0.6, so the clip starts
  // within it, at 0.5, and is already 0.1 in when it ends.
  for (int i = 0; i < 4; ++i) world.Step(0.1f);
  EXPECT_EQ(audio.TimesPlayed("amb"), 0);
  world.Step(0.2f);
  EXPECT_EQ(audio.TimesPlayed("amb"), 1);
  EXPECT_NEAR(s->Time(), 0.1f, 1e-4f);
  world.Step(0.95f);
  EXPECT_FALSE(s->IsPlaying());
  // Stop drops a pending start.
  s->PlayDelayed(0.5f);
  s->Stop();
  world.Step(1.0f);
  EXPECT_EQ(audio.TimesPlayed("amb"), 1);
}

TEST(AudioSource, LoopsPausesAndOneShots) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* s = engine::Object::Create()->AddComponent<engine::AudioSource>();
  s->SetClip(engine::AudioClip::Make("music", 1.0f));
  s->loop = true;
  s->Play();
  s->PlayOneShot(engine::AudioClip::Make("click", 0.2f));
  // Outlasts the 0.2 click and leaves the music at 0.3; one more second takes it to 1.3, which
  // wraps to 0.3.
  world.Step(0.3f);
  EXPECT_EQ(s->OneShotsPlaying(), 0);
  world.Step(1.0f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.3f, 1e-4f);
  engine::AudioSystem::Of(world).SetPaused(true);
  world.Step(0.5f);
  EXPECT_NEAR(s->Time(), 0.3f, 1e-4f);
}

TEST(AudioListener, LatestSwitchedOnIsHeard) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* a = engine::Object::Create()->AddComponent<engine::AudioListener>();
  auto* b = engine::Object::Create()->AddComponent<engine::AudioListener>();
  auto& audio = engine::AudioSystem::Of(world);
  EXPECT_EQ(audio.Listener(), b);
  b->SetEnabled(false);
  EXPECT_EQ(audio.Listener(), a);
}

}  // namespace

TEST(AudioSource, VolumeStaysWithinZeroAndOne) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* s = engine::Object::Create("Music")->AddComponent<engine::AudioSource>();
  // NaN fails every ordered comparison, so a plain check against the limits would let it through;
  // it has to be kept as 0.
  const struct {
    float written, kept;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const auto& c : cases) {
    s->SetVolume(c.written);
    EXPECT_FLOAT_EQ(s->Volume(), c.kept) << c.written;
  }
  // A fade that reads the volume back and steps it again stops at the limit.
  s->SetVolume(0.95f);
  // Ten steps of 0.01 from 0.95 would reach 1.05 without the limit.
  for (int i = 0; i < 10; ++i) s->SetVolume(s->Volume() + 0.01f);
  EXPECT_FLOAT_EQ(s->Volume(), 1.0f);
}
