/*
 * Forwards each call to the stored-settings service of the current world. Nothing is cached
 * between calls, so reads and writes follow whichever world is current at that moment. Setters and
 * deletions do not call Save; a caller that needs the changes on disk at once has to do so itself.
 */
#include "orvane/common/settings/PrefsStore.hpp"

#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "log/Log.hpp"

namespace orvane::common {
namespace {

// Looked up on each use, since a kept reference would stay tied to one world.
engine::StoredSettings& Store() { return engine::World::Get().Service<engine::StoredSettings>(); }

}  // namespace

bool PrefsStore::HasKey(std::string_view key) { return Store().HasKey(key); }
int PrefsStore::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PrefsStore::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void PrefsStore::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PrefsStore::DeleteAll() { Store().DeleteAll(); }
bool PrefsStore::Save() {
  // The status tests false on failure; its message goes to the log and the caller only learns that
  // the save failed.
  if (const engine::StoredSettingsStatus status = Store().Save(); !status) {
    logging::Error("settings", "Stored settings could not be saved: {}", status.message);
    return false;
  }
  return true;
}

}  // namespace orvane::common
