/*
 * Keeps settings in a map in memory: a missing key reads as nullopt, setting overwrites, and
 * deleting an absent key does nothing.
 */
#include "rooms/SettingsStore.hpp"

namespace rooms {

std::optional<std::string> MemorySettingsStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

void MemorySettingsStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace rooms
