// The settings screen: the quality range reached with previous and next, the
// name shown, and muting sounds and music through its switches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/common/audio/MusicManager.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"
#include "orvane/game/flow/SettingsController.hpp"
#include "tests/orvane/common/audio/AudioFixture.hpp"

namespace orvane::gralmok {
namespace {

using common::AudioType;
using common::SettingsPrefsManager;

class SettingsControllerTest : public common::AudioFixture {
 protected:
  SettingsControllerTest() {
    auto config = std::make_shared<quality::QualityConfig>();
    for (const char* name : {"Very Low", "Low", "Medium", "High"}) {
      quality::QualityLevelData level;
      level.Name = name;
      // The size before the push is the id, so the ids run from 0 to 3 and match the list index
      // that the first test uses.
      level.QualityLevelId = static_cast<int>(config->qualityLevels.size());
      config->qualityLevels.push_back(level);
    }
    quality::QualityController::Instance()->config = config;
    MakeManager();
    engine::Object* music = engine::Object::Create("MusicManager");
    musicSource = music->AddComponent<engine::AudioSource>();
    music->AddComponent<common::MusicManager>()->musicSource = musicSource;
    // A step of no length gives the new components their first frame without moving time.
    world_.Step(0.0f);
  }

  // The screen as the menu lays it out, opened at `level`.
  SettingsController* Open(int level) {
    // The level must be set before the screen opens, since the controller takes its range and the
    // shown name from it.
    engine::QualitySettings::Current().SetLevel(level);
    engine::Object* screen = engine::Object::Create("Settings");
    // The screen stays inactive until its fields are wired, so the controller does not start with
    // null toggles and buttons.
    screen->SetActive(false);
    auto* s = screen->AddComponent<SettingsController>();
    auto child = [&](const char* name) { return engine::Object::Create(name, &screen->GetTransform()); };
    s->soundToggle = child("Sound")->AddComponent<engine::ui::Toggle>();
    s->musicToggle = child("Music")->AddComponent<engine::ui::Toggle>();
    s->qualityLevelText = child("QualityName")->AddComponent<engine::ui::Text>();
    // The members previous and next point at the buttons of the screen opened last; a second Open
    // moves them away from the first.
    s->previousQualityButton = previous = child("Previous")->AddComponent<engine::ui::Button>();
    s->nextQualityButton = next = child("Next")->AddComponent<engine::ui::Button>();
    screen->SetActive(true);
    world_.Step(0.0f);
    return s;
  }
  static int Level() { return engine::QualitySettings::Current().Level(); }
  engine::StoredSettings& Stored() { return world_.Service<engine::StoredSettings>(); }

  engine::AudioSource* musicSource = nullptr;
  engine::ui::Button* previous = nullptr;
  engine::ui::Button* next = nullptr;
};

TEST_F(SettingsControllerTest, PreviousAndNextReachEveryOfferedLevel) {
  struct Case {
    int start;
    std::vector<bool> presses;  // true: next
    std::vector<int> levels;    // applied after each press
  };
  // Starting at 1, two presses back give 0 and 0, since the range ends there, and four presses
  // forward give 1, 2, 3 and 3.
  const Case cases[] = {
      // The next button reaches the highest level offered, 3.
      {1, {false, false, true, true, true, true}, {0, 0, 1, 2, 3, 3}},
      {3, {true, false, false, false, false}, {3, 2, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    SettingsController* s = Open(c.start);
    EXPECT_EQ(s->minQualityLevel, 0);
    EXPECT_EQ(s->maxQualityLevel, 3);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      (c.presses[i] ? next : previous)->Press();
      EXPECT_EQ(Level(), c.levels[i]);
      EXPECT_EQ(SettingsPrefsManager::getSelectedQuality(), c.levels[i]) << "stored also when unchanged";
      // The expected text goes through the same localization lookup, so the check does not depend
      // on the active language.
      EXPECT_EQ(s->qualityLevelText->text,
                common::LocalizationController::GetLocalizedString(s->qualityLevels[c.levels[i]].Name));
    }
    // Each row opens its own screen, so the finished one goes at once instead of living on beside
    // the next.
    engine::DestroyImmediate(&s->GetObject());
  }
}

TEST_F(SettingsControllerTest, ALevelNoEntryHasShowsNoQualityLevel) {
  // The configuration ends at 3. At level 4 the upper bound grows to 4, but no entry has that id,
  // so the placeholder text is shown. Names of existing ids can still be asked for.
  SettingsController* s = Open(4);
  EXPECT_EQ(s->qualityLevelText->text, "No quality level!");
  EXPECT_EQ(s->maxQualityLevel, 4);
  EXPECT_EQ(s->GetQualityLevelName(2), "Medium");
}

TEST_F(SettingsControllerTest, TheSwitchesMuteAndUnmuteAndStartNothingStored) {
  // A switch that is on means muted, and the stored value is the reverse: 0 for muted, 1 for
  // audible. Opening the screen writes neither key.
  SettingsController* s = Open(1);
  EXPECT_FALSE(s->soundToggle->IsOn());
  EXPECT_FALSE(s->musicToggle->IsOn());
  EXPECT_FALSE(Stored().HasKey(SettingsPrefsManager::prefs_audio_settings_key));
  EXPECT_FALSE(Stored().HasKey(SettingsPrefsManager::prefs_music_settings_key));

  s->musicToggle->SetIsOn(true);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(Stored().GetInt(SettingsPrefsManager::prefs_music_settings_key, -1), 0);
  EXPECT_TRUE(manager->IsBlocked(AudioType::MUSIC));
  EXPECT_FALSE(musicSource->Enabled());

  s->musicToggle->SetIsOn(false);
  EXPECT_EQ(Stored().GetInt(SettingsPrefsManager::prefs_music_settings_key, -1), 1);
  EXPECT_FALSE(manager->IsBlocked(AudioType::MUSIC));
  EXPECT_TRUE(musicSource->Enabled());
  EXPECT_TRUE(musicSource->IsPlaying()) << "the menu music starts again";
  EXPECT_TRUE(musicSource->loop);

  s->soundToggle->SetIsOn(true);
  EXPECT_EQ(Stored().GetInt(SettingsPrefsManager::prefs_audio_settings_key, -1), 0);
  EXPECT_TRUE(manager->IsBlocked(AudioType::SOUND));
  // The two channels are independent: muting the sounds leaves the music unblocked.
  EXPECT_FALSE(manager->IsBlocked(AudioType::MUSIC));
  s->soundToggle->SetIsOn(false);
  EXPECT_EQ(Stored().GetInt(SettingsPrefsManager::prefs_audio_settings_key, -1), 1);
  EXPECT_FALSE(manager->IsBlocked(AudioType::SOUND));

  // Stored choices come back as the switches' states at the next opening.
  s->musicToggle->SetIsOn(true);
  // At this point music is stored as 0 and sound as 1, so the new screen shows one switch on and
  // one off.
  SettingsController* again = Open(1);
  EXPECT_TRUE(again->musicToggle->IsOn());
  EXPECT_FALSE(again->soundToggle->IsOn());
}

}  // namespace
}  // namespace orvane::gralmok
