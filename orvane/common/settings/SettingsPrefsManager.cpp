/*
 * Keeps the quality level as an int and the two sound switches as 1 or 0 in PrefsStore. The
 * setters do not save to disk themselves.
 */
#include "orvane/common/settings/SettingsPrefsManager.hpp"

#include "orvane/common/settings/PrefsStore.hpp"

namespace orvane::common {

int SettingsPrefsManager::getSelectedQuality() { return PrefsStore::GetInt(prefs_selected_quality_key, -1); }
void SettingsPrefsManager::setSelectedQuality(int quality) {
  PrefsStore::SetInt(prefs_selected_quality_key, quality);
}
// The default of 1 makes an absent entry read as on, while a stored 0 or 2 reads as off.
bool SettingsPrefsManager::getAudioSettings() { return PrefsStore::GetInt(prefs_audio_settings_key, 1) == 1; }
void SettingsPrefsManager::setAudioSettings(bool value) {
  PrefsStore::SetInt(prefs_audio_settings_key, value ? 1 : 0);
}
bool SettingsPrefsManager::getMusicSettings() { return PrefsStore::GetInt(prefs_music_settings_key, 1) == 1; }
void SettingsPrefsManager::setMusicSettings(bool value) {
  PrefsStore::SetInt(prefs_music_settings_key, value ? 1 : 0);
}

}  // namespace orvane::common
