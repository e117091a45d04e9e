#pragma once
#include <string_view>

namespace orvane::common {

// The player's plain choices in the stored settings.
class SettingsPrefsManager {
 public:
  static constexpr std::string_view prefs_selected_quality_key = "selectedQuality";
  static constexpr std::string_view prefs_audio_settings_key = "audioSettings";
  static constexpr std::string_view prefs_music_settings_key = "musicSettings";

  // -1 until a quality level was chosen.
  static int getSelectedQuality();
  static void setSelectedQuality(int quality);
  // On unless the stored int is anything but 1.
  static bool getAudioSettings();
  static void setAudioSettings(bool value);
  static bool getMusicSettings();
  static void setMusicSettings(bool value);
};

}  // namespace orvane::common
