/*
 * Checks how scene events fade the menu music, and how interface controls, delayed sound players
 * and scene listeners work with the sound manager. The music tests broadcast scene loaded or
 * unloaded and read the source's volume as frames pass. The click tests act on a component and
 * read how often a clip has been started. Both groups build the manager first and run a
 * zero-length frame so that startup is over before anything is measured.
 */
#include <gtest/gtest.h>

#include <set>

#include "AudioFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/audio/AudioListenerManager.hpp"
#include "orvane/common/audio/MusicManager.hpp"
#include "orvane/common/audio/SimpleSoundPlayer.hpp"
#include "orvane/common/audio/SoundOnClick.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace orvane::common {
namespace {

class MusicTest : public AudioFixture {
 protected:
  MusicManager* MakeMusic(float volume = 1.0f) {
    MakeManager();
    engine::Object* o = engine::Object::Create("MusicManager");
    music = o->AddComponent<engine::AudioSource>();
    // Set before MusicManager is added, because this volume becomes the level that fades return
    // to; BaseVolume() reports it.
    music->SetVolume(volume);
    auto* m = o->AddComponent<MusicManager>();
    m->musicSource = music;
    world_.Step(0.0f);
    return m;
  }
  engine::AudioSource* music = nullptr;
};

TEST_F(MusicTest, StoredMusicOffSilencesTheSourceAndBlocksMusic) {
  // Stored before MakeMusic, since the music manager takes the setting into account as it starts.
  SettingsPrefsManager::setMusicSettings(false);
  MakeMusic();
  EXPECT_FALSE(music->Enabled());
  EXPECT_TRUE(manager->IsBlocked(AudioType::MUSIC));
  EXPECT_EQ(Audio().TimesPlayed("MenuMusic"), 0);
}

TEST_F(MusicTest, MenuMusicLoopsAndFadesOutInAHundredStepsOverFiveSeconds) {
  MakeMusic();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Clip()->name, "MenuMusic");
  EXPECT_TRUE(music->loop);

  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  // Read after the broadcast, which has already taken the first step: the set starts at 0.99, and
  // the 99 frames below bring it to 0.00, making 100 distinct levels.
  std::set<float> levels{music->Volume()};
  for (int i = 0; i < 99; ++i) {
    world_.Step(0.05f);
    levels.insert(music->Volume());
  }
  EXPECT_EQ(levels.size(), 100u) << "one step of 0.01 every 0.05 s";
  EXPECT_NEAR(music->Volume(), 0.0f, 1e-4f);
  // A further second at zero shows that the fade has ended and the volume does not come back by
  // itself.
  RunFor(1.0f, 0.05f);
  EXPECT_NEAR(music->Volume(), 0.0f, 1e-4f);

  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneUnloaded);
  // The full way up takes five seconds, so six leave room to notice a fade that overshoots.
  RunFor(6.0f, 0.05f);
  EXPECT_NEAR(music->Volume(), 1.0f, 1e-4f);
}

TEST_F(MusicTest, FadesEndAtTheConfiguredLevel) {
  MusicManager* m = MakeMusic(0.5f);
  EXPECT_FLOAT_EQ(m->BaseVolume(), 0.5f);
  // With no playlist the scene does not fade the music out, so fading in
  // on its departure must not raise it above its level.
  m->Config()->gameplayMusic = engine::AssetRef<AudioGroup>(std::make_shared<AudioGroup>());
  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  RunFor(1.0f, 0.05f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneUnloaded);
  RunFor(4.0f, 0.05f);
  EXPECT_NEAR(music->Volume(), 0.5f, 1e-4f);
}

TEST_F(MusicTest, AFadeBrokenOffByTheNextEndsAtTheConfiguredLevel) {
  MakeMusic(0.5f);
  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneLoaded);
  RunFor(1.0f, 0.05f);
  // Twenty frames at 0.01 a step bring 0.5 down to about 0.3. A step scaled to the configured
  // level would only reach about 0.4 and fail here.
  EXPECT_LT(music->Volume(), 0.35f);
  Messenger<>::Broadcast(EnvironmentEventsLauncher::kSceneUnloaded);
  // Climbing back takes about one second; the rest of the time would reveal a fade still heading
  // for full volume, or the broken-off one still pulling down.
  RunFor(4.0f, 0.05f);
  EXPECT_NEAR(music->Volume(), 0.5f, 1e-4f);
}

class ClicksTest : public AudioFixture {
 protected:
  ClicksTest() {
    MakeManager();
    world_.Step(0.0f);
  }
  // Returns the control and its click component, both on one object that is already active. Pass
  // custom as true for a control that leaves pointer presses alone and sounds only through
  // PlaySound.
  template <class Control>
  std::pair<Control*, SoundOnClick*> Make(GUISoundType sound, bool custom = false) {
    engine::Object* o = engine::Object::Create("Control");
    o->SetActive(false);  // fields first, then creation
    auto* control = o->AddComponent<Control>();
    auto* click = o->AddComponent<SoundOnClick>();
    click->sound = sound;
    click->customPlaySound = custom;
    o->SetActive(true);
    return {control, click};
  }
  // The count runs over the whole test and is never reset, so an unchanged number means that
  // nothing new was started.
  int Plays(const char* clip) { return Audio().TimesPlayed(clip); }
};

TEST_F(ClicksTest, AToggleSoundsWhenSwitchedOnOnly) {
  auto [toggle, click] = Make<engine::ui::Toggle>(GUISoundType::Button2);
  toggle->SetIsOn(true);
  EXPECT_EQ(Plays("Button2"), 1);
  toggle->SetIsOn(false);
  EXPECT_EQ(Plays("Button2"), 1);
}

TEST_F(ClicksTest, AButtonSoundsOnPressWhileInteractable) {
  auto [button, click] = Make<engine::ui::Button>(GUISoundType::Button1);
  click->OnPointer(engine::ui::PointerEventType::Down, {});
  EXPECT_EQ(Plays("Button1"), 1);
  button->interactable = false;
  click->OnPointer(engine::ui::PointerEventType::Down, {});
  EXPECT_EQ(Plays("Button1"), 1);

  // This button uses a clip not played so far, so its count starts from zero.
  auto [owned, custom] = Make<engine::ui::Button>(GUISoundType::Button3, true);
  custom->OnPointer(engine::ui::PointerEventType::Down, {});
  EXPECT_EQ(Plays("Button3"), 0);
  custom->PlaySound();
  EXPECT_EQ(Plays("Button3"), 1);
}

TEST_F(ClicksTest, ASoundPlayerStoppedBeforeItsDelayNeverSounds) {
  engine::Object* o = engine::Object::Create("Portal");
  o->SetActive(false);
  o->AddComponent<engine::AudioSource>();
  auto* player = o->AddComponent<SimpleSoundPlayer>();
  player->playOnAwake = true;
  player->soundDelay = 1.5f;
  player->soundName = "PortalHum";
  o->SetActive(true);
  RunFor(1.0f);
  // Stopped at 1.0 s of a 1.5 s delay. The two seconds that follow run well past the moment when
  // the sound was due.
  player->StopSound();
  RunFor(2.0f);
  EXPECT_EQ(Plays("PortalHum"), 0);
  // Sounds without a frame in between although soundDelay is still 1.5, so the delay holds for the
  // start on awake and not for a direct call.
  player->PlaySound();
  EXPECT_EQ(Plays("PortalHum"), 1);
}

TEST_F(ClicksTest, ASoundPlayerWithoutASourceLogsOnceAndStaysSilent) {
  logging::Capture capture;
  engine::Object* o = engine::Object::Create("Gate");
  auto* player = o->AddComponent<SimpleSoundPlayer>();
  player->soundName = "PortalHum";
  player->PlaySound();
  // The object's name is part of the expected message, and the text has to match the logged one
  // letter for letter.
  EXPECT_EQ(capture.Count(logging::Level::Error, "No AudioSource on Gate object usins SimpleSoundPlayer"),
            1u);
  EXPECT_EQ(Plays("PortalHum"), 0);
}

TEST_F(ClicksTest, AScenesListenerSwitchesTheManagersOffWhileItIsOn) {
  auto* own = manager->GetObject().AddComponent<engine::AudioListener>();
  manager->audioListener = own;
  engine::Object* scene = engine::Object::Create("SceneListener");
  // Adding the component to an active object is enough to switch the manager's listener off; no
  // frame has to pass.
  auto* switcher = scene->AddComponent<AudioListenerManager>();
  EXPECT_FALSE(own->Enabled());
  // Disabling the switcher hands hearing back to the manager's listener, again within the same
  // frame.
  switcher->SetEnabled(false);
  EXPECT_TRUE(own->Enabled());
}

}  // namespace
}  // namespace orvane::common
