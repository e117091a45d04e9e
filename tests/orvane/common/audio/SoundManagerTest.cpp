/*
 * Pins down how the sound manager decides whether a sound may start and how long it remembers it.
 * A play request passes the block on its type and the priority of what the source is playing, and
 * an accepted one leaves a playback record. Frames count down the records that have a duration,
 * while StopSound drops a record at once. PlaybackCount shows whether records leak or double, and
 * the sources show what is really heard. Later tests cover interface sounds, named sounds and the
 * delayed ambience.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AudioFixture.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::common {
namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

class SoundManagerTest : public AudioFixture {
 protected:
  SoundManagerTest() {
    MakeManager();
    world_.Step(0.0f);  // the manager listens from its first frame
  }
  // Outlasts the time any test here runs it, so a source that falls silent was stopped by the
  // manager and did not simply reach the end of its clip.
  Clip long_ = engine::AudioClip::Make("Long", 10.0f);
};

// A higher number wins and a tie is refused. Minus one stands above the numbers: it interrupts a
// 3, holds against a 5 and gives way only to another minus one.
TEST_F(SoundManagerTest, ABusySourceTakesOnlyAStrongerPriority) {
  engine::AudioSource* source = Source("Wolf");
  const struct {
    int playing, incoming;
    bool accepted;
  } cases[] = {{3, 2, false}, {3, 3, false}, {3, 4, true}, {3, -1, true}, {-1, 5, false}, {-1, -1, true}};
  for (const auto& c : cases) {
    // Clears what the previous case left playing, which could otherwise refuse the setup sound
    // below. In the first round there is no record yet, so stopping an unknown source has to be
    // harmless.
    manager->StopSound(source);
    ASSERT_EQ(manager->PlaySound(long_, source, AudioType::SOUND, c.playing, -1.0f, false), source);
    const Clip incoming = engine::AudioClip::Make("Incoming", 1.0f);
    engine::AudioSource* result =
        manager->PlaySound(incoming, source, AudioType::SOUND, c.incoming, -1.0f, false);
    EXPECT_EQ(result != nullptr, c.accepted) << c.playing << " against " << c.incoming;
    EXPECT_EQ(source->Clip()->name, c.accepted ? "Incoming" : "Long")
        << "a refused sound leaves the one playing";
  }
  EXPECT_EQ(manager->PlaybackCount(), 1u) << "one record per source, reused";

  // A source that has finished accepts anything, whatever its record says.
  manager->StopSound(source);
  // The clip lasts 0.1 s and has no set duration, so after 0.2 s the source is silent. A priority
  // of 1 then gets in although the last sound had 5.
  manager->PlaySound(engine::AudioClip::Make("Short", 0.1f), source, AudioType::SOUND, 5, -1.0f, false);
  RunFor(0.2f);
  EXPECT_NE(manager->PlaySound(long_, source, AudioType::SOUND, 1, -1.0f, false), nullptr);
}

TEST_F(SoundManagerTest, ABlockedTypeGivesTheSourceBackAndKeepsNoRecord) {
  engine::AudioSource* source = Source("Wolf");
  manager->BlockAudioType(AudioType::SOUND);
  // The source comes back although nothing started, so a non-null result does not prove that a
  // sound is playing; only null means refused.
  EXPECT_EQ(manager->PlaySound(long_, source, AudioType::SOUND, -1, 2.0f, false), source);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(manager->PlaybackCount(), 0u);
  EXPECT_NE(manager->PlaySound(long_, source, AudioType::MUSIC, -1, -1.0f, true), nullptr)
      << "music is not blocked";

  logging::Capture capture;
  // A blocked interface sound is dropped quietly: being blocked is a normal state and not an
  // error.
  manager->playGUISound(GUISoundType::Button1);
  EXPECT_FALSE(guiA->IsPlaying());
  EXPECT_EQ(capture.Count(logging::Level::Error, ""), 0u);
  manager->AllowAudioType(AudioType::SOUND);
  manager->playGUISound(GUISoundType::Button1);
  EXPECT_TRUE(guiA->IsPlaying());
}

TEST_F(SoundManagerTest, APositionalSoundGoesTheFirstFramePastItsDuration) {
  engine::Object* wolf = engine::Object::Create("Wolf");
  // This overload creates the source itself, on a new child object of the given transform, and the
  // manager takes that object away when the sound ends.
  engine::AudioSource* source =
      manager->PlaySound(long_, &wolf->GetTransform(), true, 25.0f, AudioType::SOUND, -1, 1.5f, false);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Name(), "AudioSource");
  EXPECT_EQ(source->GetTransform().Parent(), &wolf->GetTransform());
  EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(source->maxDistance, 25.0f);
  // Held through a Ref because the object is destroyed during the test; Get() then gives null,
  // where the raw source pointer would dangle.
  const engine::Ref<engine::Object> object(&source->GetObject());
  // Six frames of 0.25 add up to 1.5 without rounding error. The sound survives reaching its
  // duration exactly and goes in the next frame, when the time is exceeded.
  RunFor(1.5f, 0.25f);
  EXPECT_TRUE(object.Get()) << "exactly 1.5 s counted down";
  EXPECT_TRUE(object->GetComponent<engine::AudioSource>()->IsPlaying());
  world_.Step(0.1f);
  EXPECT_FALSE(object.Get());
  EXPECT_EQ(manager->PlaybackCount(), 0u);

  // Without a duration it stays; stopping it takes it away.
  engine::AudioSource* kept =
      manager->PlaySound(long_, &wolf->GetTransform(), false, 25.0f, AudioType::SOUND, -1, -1.0f, false);
  RunFor(5.0f);
  ASSERT_EQ(wolf->GetTransform().ChildCount(), 1u);
  // Stopping a sound made this way also removes the object that carries it, so the pointer must
  // not be used afterwards. A source supplied by the caller stays and can play again.
  manager->StopSound(kept);
  world_.Step(0.1f);
  EXPECT_EQ(wolf->GetTransform().ChildCount(), 0u);
}

TEST_F(SoundManagerTest, APositionalSoundThatDoesNotStartLeavesNoSourceBehind) {
  engine::Object* wolf = engine::Object::Create("Wolf");
  // Null here, for the missing clip as well as for the blocked type below. The overload with a
  // caller's source returns that source when blocked, but here there would be nothing left to
  // return.
  EXPECT_EQ(manager->PlaySound(Clip(), &wolf->GetTransform(), true, 10.0f, AudioType::SOUND, -1, 1.0f, false),
            nullptr);
  manager->BlockAudioType(AudioType::SOUND);
  EXPECT_EQ(manager->PlaySound(long_, &wolf->GetTransform(), true, 10.0f, AudioType::SOUND, -1, 1.0f, false),
            nullptr);
  // A frame passes before the children are counted, so that an object created and then dropped has
  // time to go.
  world_.Step(0.1f);
  EXPECT_EQ(wolf->GetTransform().ChildCount(), 0u);
  EXPECT_EQ(manager->PlaybackCount(), 0u);
}

TEST_F(SoundManagerTest, PlaysWithoutASourceAreRefusedAndLogged) {
  logging::Capture capture;
  EXPECT_EQ(manager->PlaySound(long_, nullptr, AudioType::SOUND, -1, -1.0f, false), nullptr);
  EXPECT_EQ(manager->PlayGroup(nullptr, Source("Wolf"), AudioType::SOUND, -1.0f), nullptr);
  AudioGroup empty;
  engine::AudioSource* source = Source("Bear");
  EXPECT_EQ(manager->PlayGroup(&empty, source, AudioType::SOUND, -1.0f), nullptr);
  // A refused group leaves the source untouched, without even assigning a clip.
  EXPECT_EQ(source->Clip(), nullptr);
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "no audio source"));
}

TEST_F(SoundManagerTest, TwoRecordsExpiringInOneFrameAreBothReleased) {
  engine::AudioSource* a = Source("A");
  engine::AudioSource* b = Source("B");
  manager->PlaySound(long_, a, AudioType::SOUND, -1, 0.3f, false);
  manager->PlaySound(long_, b, AudioType::SOUND, -1, 0.3f, false);
  // Both durations run out in the same frame. If releasing A made the loop skip the record after
  // it, B would still be playing here.
  RunFor(0.4f);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_EQ(manager->PlaybackCount(), 0u);
}

TEST_F(SoundManagerTest, SoundsStoppedAmongManyLeaveTheOthersAndTheirSourcesPlayAgainAtOnce) {
  std::vector<engine::AudioSource*> sources;
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    sources.push_back(Source(name));
    manager->PlaySound(long_, sources.back(), AudioType::SOUND, -1, -1.0f, false);
  }
  // Stops the second and fourth of five, so the gaps lie between live records and not at the end.
  manager->StopSound(sources[1]);
  manager->StopSound(sources[3]);
  EXPECT_EQ(manager->PlaybackCount(), 3u);
  // Again in the same frame: a new record, the stopped one is not found.
  EXPECT_EQ(manager->PlaySound(long_, sources[1], AudioType::SOUND, 5, -1.0f, false), sources[1]);
  EXPECT_EQ(manager->PlaybackCount(), 4u);
  EXPECT_EQ(manager->PlaySound(long_, sources[1], AudioType::SOUND, 4, -1.0f, false), nullptr)
      << "its new record, with its priority 5, is found and holds";
  EXPECT_EQ(manager->PlaybackCount(), 4u);
  RunFor(0.1f);
  EXPECT_EQ(manager->PlaybackCount(), 4u);
  // Index 3 alone was stopped for good; index 1 plays again under its new record.
  for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(sources[i]->IsPlaying(), i != 3) << i;
  manager->StopSound(sources[1]);
  manager->StopSound(sources[0]);
  RunFor(0.1f);
  EXPECT_EQ(manager->PlaybackCount(), 2u);
  for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(sources[i]->IsPlaying(), i == 2 || i == 4) << i;
}

// Hundreds of voices, as a crowd of characters has: every source still finds
// its own record as records are added past the first few dozen and the gaps
// of stopped ones are closed.
TEST_F(SoundManagerTest, EachOfHundredsOfSourcesFindsItsOwnRecordAsOthersComeAndGo) {
  // Divisible by three: stopping every third source takes away 100 records and leaves 200 holding
  // priority 5.
  constexpr int kSources = 300;
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < kSources; ++i) {
    sources.push_back(Source(("Voice" + std::to_string(i)).c_str()));
    ASSERT_NE(manager->PlaySound(long_, sources.back(), AudioType::SOUND, 5, -1.0f, false), nullptr);
  }
  ASSERT_EQ(manager->PlaybackCount(), static_cast<std::size_t>(kSources));
  for (int i = 0; i < kSources; i += 3) manager->StopSound(sources[static_cast<std::size_t>(i)]);
  RunFor(0.1f);  // the gaps close
  // A weaker sound is refused where a record holds, taken where it was stopped.
  for (int i = 0; i < kSources; ++i) {
    const bool stopped = i % 3 == 0;
    // Tests the lookup from both sides. A source that lost its record would accept the weaker
    // sound and add a second one, while a stopped source matched to someone else's record would be
    // refused.
    EXPECT_EQ(manager->PlaySound(long_, sources[static_cast<std::size_t>(i)], AudioType::SOUND, 4, -1.0f,
                                 false) != nullptr,
              stopped)
        << i;
  }
  EXPECT_EQ(manager->PlaybackCount(), static_cast<std::size_t>(kSources)) << "one record per source";
}

TEST_F(SoundManagerTest, InterfaceSoundsAlternateOverTwoSources) {
  manager->playGUISound(GUISoundType::Button1);
  manager->playGUISound(GUISoundType::Button2);
  manager->playGUISound(GUISoundType::Button3);
  std::vector<std::string> played;
  for (const auto& p : Audio().History()) played.push_back(p.object + ":" + p.clip);
  // The requests come with no frame in between. The second and third both land on GuiB, so a
  // strict A, B, A turn would fail here.
  EXPECT_EQ(played, (std::vector<std::string>{"GuiA:Button1", "GuiB:Button2", "GuiB:Button3"}));

  logging::Capture capture;
  auto& sounds = manager->Config()->guiSounds;
  // Takes the entry out of the configuration so that the lookup misses; the error names the sound
  // type.
  sounds.erase(std::remove_if(sounds.begin(), sounds.end(),
                              [](const GUISound& s) { return s.soundType == GUISoundType::YouAreAlpha; }),
               sounds.end());
  manager->playGUISound(GUISoundType::YouAreAlpha);
  EXPECT_TRUE(capture.Contains(logging::Level::Error, "No GUI sound found: YouAreAlpha"));
}

TEST_F(SoundManagerTest, NamedSoundsComeFromTheSoundMap) {
  engine::AudioSource* source = Source("Portal");
  manager->playCustomSound("PortalHum", source, true);
  EXPECT_EQ(source->Clip()->name, "PortalHum");
  EXPECT_TRUE(source->loop);
  manager->playCustomSound("portalhum", source, false);
  EXPECT_EQ(source->Clip()->name, "PortalHum") << "names are exact; a miss keeps the clip";
}

TEST_F(SoundManagerTest, AmbienceStartsTwoSecondsIntoAnEnvironmentUnlessItGoesFirst) {
  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  RunFor(1.5f);
  // Leaving at 1.5 s cancels the pending start. Three more seconds pass the two-second mark
  // without a sound.
  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneUnloaded);
  RunFor(3.0f);
  EXPECT_EQ(Audio().TimesPlayed("ForestAmbient"), 0);

  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  // The wait begins anew with this load: still silent at 1.9 s, playing by 2.1 s.
  RunFor(1.9f);
  EXPECT_FALSE(ambient->IsPlaying());
  RunFor(0.2f);
  EXPECT_TRUE(ambient->IsPlaying());
  EXPECT_TRUE(ambient->loop);
  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneUnloaded);
  // Checked without a frame, so leaving the environment stops the ambience within the broadcast
  // itself.
  EXPECT_FALSE(ambient->IsPlaying());
}

// Uses the plain fixture because SoundManagerTest starts its manager in the constructor, before a
// test could store the setting.
TEST_F(AudioFixture, StoredSoundOffBlocksSoundsFromTheStart) {
  SettingsPrefsManager::setAudioSettings(false);
  MakeManager();
  world_.Step(0.0f);
  EXPECT_TRUE(manager->IsBlocked(AudioType::SOUND));
  EXPECT_FALSE(manager->IsBlocked(AudioType::MUSIC));
}

}  // namespace
}  // namespace orvane::common
