#include "rooms/StoredSettingsStore.hpp"

#include "engine/data/StoredSettings.hpp"

namespace rooms {

std::optional<std::string> StoredSettingsStore::GetString(std::string_view key) const {
  if (!settings_.HasKey(key)) return std::nullopt;
  return std::string(settings_.GetStringView(key));
}

// The choice is cheap to measure again, so it is saved with the rest of the
// settings rather than forcing a write of its own.
void StoredSettingsStore::SetString(std::string_view key, std::string_view value) {
  settings_.SetString(key, value);
}

void StoredSettingsStore::Delete(std::string_view key) { settings_.DeleteKey(key); }

}  // namespace rooms
