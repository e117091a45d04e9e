#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/common/audio/AudioType.hpp"
#include "orvane/common/presentation/QualityLevelData.hpp"

namespace orvane::gralmok {

// The settings screen: switches that mute sounds and music (on = muted), a
// quality level chosen with previous and next among the configured levels,
// and the way to the account popup. Choices go to the stored settings, where
// the sound, music and quality services read them at the next start.
class SettingsController : public engine::Component {
 public:
  static constexpr std::string_view kNoQualityLevel = "No quality level!";

  void PrevQuality();
  void NextQuality();
  void SwitchSounds();
  void SwitchMusic();
  void ShowAccountManagement();

  // The level's localisation key, or "No quality level!".
  std::string GetQualityLevelName(int id) const;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> moveToAccountButton;
  engine::Ref<engine::ui::Toggle> soundToggle;
  engine::Ref<engine::ui::Toggle> musicToggle;
  engine::Ref<engine::ui::Text> qualityLevelText;
  engine::Ref<engine::ui::Button> previousQualityButton;
  engine::Ref<engine::ui::Button> nextQualityButton;
  std::vector<quality::QualityLevelData> qualityLevels;
  int currentQualityLevel = -1;
  int maxQualityLevel = 100;
  int minQualityLevel = 0;

  ENGINE_FIELDS(SettingsController, moveToAccountButton, soundToggle, musicToggle, qualityLevelText,
                previousQualityButton, nextQualityButton)

 private:
  void ApplyQualityLevel(int level);
  void ShowQualityLevelName();
  static void ApplyAudioToggle(common::AudioType type, bool muted);
  static bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle);
  void OnSoundToggled(bool) { SwitchSounds(); }
  void OnMusicToggled(bool) { SwitchMusic(); }
};

}  // namespace orvane::gralmok
