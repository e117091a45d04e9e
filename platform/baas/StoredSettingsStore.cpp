/*
 * Passes each call to the settings object and saves after every change; a failed save is logged as
 * a warning and not reported to the caller.
 */
#include "baas/StoredSettingsStore.hpp"

#include "engine/data/StoredSettings.hpp"
#include "log/Log.hpp"

namespace baas {

std::optional<std::string> StoredSettingsStore::Get(const std::string& key) const {
  // Asking first lets a missing key be told from an empty value.
  if (!settings_.HasKey(key)) return std::nullopt;
  return settings_.GetString(key);
}

void StoredSettingsStore::Set(const std::string& key, const std::string& value) {
  settings_.SetString(key, value);
  if (auto st = settings_.Save(); !st) logging::Warn("baas", "cannot save {}: {}", key, st.message);
}

void StoredSettingsStore::Delete(const std::string& key) {
  settings_.DeleteKey(key);
  if (auto st = settings_.Save(); !st)
    logging::Warn("baas", "cannot save the removal of {}: {}", key, st.message);
}

}  // namespace baas
