/*
 * Picks the stored settings' data home on each call, caching nothing.
 */
#include "web/DataFolder.hpp"

#include "engine/data/StoredSettings.hpp"

namespace web {

std::filesystem::path PersistentDataFolder() {
  if (auto home = engine::StoredSettings::DataHome()) return *home;
  return "userdata";
}

}  // namespace web
