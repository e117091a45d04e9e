/*
 * Connects the widgets of the settings screen with the stored preferences and the running audio
 * and quality services. OnCreate copies the configured levels, OnStart derives the level range and
 * shows the stored audio choices, and OnEnable and OnDisable attach and detach the handlers. From
 * then on a click or toggle change both stores the choice and applies it at once. The toggles mean
 * muted while the preferences mean enabled, so the value is inverted between them.
 */
#include "orvane/game/flow/SettingsController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/Log.hpp"
#include "orvane/common/audio/MusicManager.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SettingsController);
ENGINE_TYPE(SettingsController);

namespace {
constexpr std::string_view kSettingsTag = "settings";
using common::SettingsPrefsManager;
}  // namespace

// A toggle that is not set counts as off, that is, not muted: without a soundToggle, SwitchSounds
// stores true and allows sounds.
bool SettingsController::IsOn(const engine::Ref<engine::ui::Toggle>& toggle) {
  const engine::ui::Toggle* t = toggle.Get();
  return t && t->IsOn();
}

void SettingsController::OnCreate() {
  logging::Info(kSettingsTag, "awake sound toggle on {}", IsOn(soundToggle));
  logging::Info(kSettingsTag, "awake music toggle on {}", IsOn(musicToggle));
  // Without a quality configuration the list stays empty; the range then shrinks to the current
  // level and the name falls back to kNoQualityLevel.
  qualityLevels.clear();
  if (quality::QualityConfig* config = quality::QualityController::Instance()->Config())
    qualityLevels = config->QualityLevelData();
}

void SettingsController::OnStart() {
  currentQualityLevel = quality::QualityController::Instance()->QualityLevel();
  // Both ends start at the current level, so the range contains it even when it is not configured.
  // With level 3 and configured ids 0, 1 and 2 the range is 0 to 3; with no ids it is 3 to 3 and
  // the buttons cannot move.
  minQualityLevel = currentQualityLevel;
  maxQualityLevel = currentQualityLevel;
  for (const quality::QualityLevelData& level : qualityLevels) {
    minQualityLevel = std::min(minQualityLevel, level.QualityLevelId);
    maxQualityLevel = std::max(maxQualityLevel, level.QualityLevelId);
  }
  // The range ends at the highest level offered, so the next button reaches it.
  ShowQualityLevelName();
  const bool audio = SettingsPrefsManager::getAudioSettings();
  const bool music = SettingsPrefsManager::getMusicSettings();
  logging::Info(kSettingsTag, "prefs audio {}", audio);
  logging::Info(kSettingsTag, "prefs music {}", music);
  // Set without notifying: showing the stored choice stores nothing.
  if (engine::ui::Toggle* t = musicToggle.Get()) t->SetIsOn(!music, false);
  if (engine::ui::Toggle* t = soundToggle.Get()) t->SetIsOn(!audio, false);
  logging::Info(kSettingsTag, "sound toggle on after {}", IsOn(soundToggle));
  logging::Info(kSettingsTag, "music toggle on after {}", IsOn(musicToggle));
}

void SettingsController::OnEnable() {
  // Earlier handlers of this object are removed first, so a repeated OnEnable does not bind one
  // twice and make a single click count double.
  auto bind = [this](const engine::Ref<engine::ui::Button>& ref, void (SettingsController::*handler)()) {
    if (engine::ui::Button* b = ref.Get()) {
      b->onClick.RemoveOwner(this);
      b->onClick.Add(this, handler);
    }
  };
  bind(moveToAccountButton, &SettingsController::ShowAccountManagement);
  bind(previousQualityButton, &SettingsController::PrevQuality);
  bind(nextQualityButton, &SettingsController::NextQuality);
  if (engine::ui::Toggle* t = soundToggle.Get()) {
    t->onValueChanged.RemoveOwner(this);
    t->onValueChanged.Add(this, &SettingsController::OnSoundToggled);
  }
  if (engine::ui::Toggle* t = musicToggle.Get()) {
    t->onValueChanged.RemoveOwner(this);
    t->onValueChanged.Add(this, &SettingsController::OnMusicToggled);
  }
}

void SettingsController::OnDisable() {
  for (const engine::Ref<engine::ui::Button>* ref :
       {&moveToAccountButton, &previousQualityButton, &nextQualityButton})
    if (engine::ui::Button* b = ref->Get()) b->onClick.RemoveOwner(this);
  if (engine::ui::Toggle* t = soundToggle.Get()) t->onValueChanged.RemoveOwner(this);
  if (engine::ui::Toggle* t = musicToggle.Get()) t->onValueChanged.RemoveOwner(this);
}

// At the lowest level the number stays, but it is stored and applied again. The step is one id,
// not one list entry, so the order of qualityLevels does not matter.
void SettingsController::PrevQuality() {
  if (minQualityLevel < currentQualityLevel) --currentQualityLevel;
  ApplyQualityLevel(currentQualityLevel);
  ShowQualityLevelName();
}

// With a range of 0 to 2, a press at 1 moves to 2, and another press stays there and applies 2
// again.
void SettingsController::NextQuality() {
  if (currentQualityLevel < maxQualityLevel) ++currentQualityLevel;
  ApplyQualityLevel(currentQualityLevel);
  ShowQualityLevelName();
}

// Flips nothing itself: it copies the toggle's present state to the preference and the
// SoundManager, so a second call without a toggle change has the same result.
void SettingsController::SwitchSounds() {
  SettingsPrefsManager::setAudioSettings(!IsOn(soundToggle));
  ApplyAudioToggle(common::AudioType::SOUND, IsOn(soundToggle));
}

// The audio type is blocked or allowed before PlaySound, so the request for the menu music, made
// whether muted or not, meets the new state. A missing music source skips the enabling and is
// passed on as null.
void SettingsController::SwitchMusic() {
  const bool muted = IsOn(musicToggle);
  ApplyAudioToggle(common::AudioType::MUSIC, muted);
  SettingsPrefsManager::setMusicSettings(!muted);
  common::MusicManager* music = common::MusicManager::Instance();
  engine::AudioSource* source = music->musicSource.Get();
  if (source) source->SetEnabled(!muted);
  common::SoundManager* sounds = common::SoundManager::Instance();
  const common::SoundConfig* config = sounds->Config();
  // By now the choice is stored and the source switched, so a missing configuration costs only the
  // start of the music.
  if (!config) {
    logging::Warn(kSettingsTag, "No sound configuration: the menu music is not started");
    return;
  }
  sounds->PlaySound(config->menuMusic, source, common::AudioType::MUSIC, -1, -1.0f, true);
}

void SettingsController::ShowAccountManagement() {
  GlobalFlowController::Instance()->LoadMenuSceneWithAccount();
}

// Takes the level unchecked; PrevQuality and NextQuality keep it between the minimum and the
// maximum. The id goes straight to QualitySettings, so a configured QualityLevelId has to be the
// engine's own level number.
void SettingsController::ApplyQualityLevel(int level) {
  SettingsPrefsManager::setSelectedQuality(level);
  engine::QualitySettings::Current().SetLevel(level);
  quality::QualityController::Instance()->adjustResolution();
}

void SettingsController::ApplyAudioToggle(common::AudioType type, bool muted) {
  common::SoundManager* sounds = common::SoundManager::Instance();
  if (muted)
    sounds->BlockAudioType(type);
  else
    sounds->AllowAudioType(type);
}

// If two levels share an id, the first one in the list gives the name.
std::string SettingsController::GetQualityLevelName(int id) const {
  for (const quality::QualityLevelData& level : qualityLevels)
    if (level.QualityLevelId == id) return level.Name;
  return std::string(kNoQualityLevel);
}

// The fallback text goes through localization as a key as well, just like a level's name.
void SettingsController::ShowQualityLevelName() {
  if (engine::ui::Text* text = qualityLevelText.Get())
    text->text = common::LocalizationController::GetLocalizedString(GetQualityLevelName(currentQualityLevel));
}

}  // namespace orvane::gralmok
