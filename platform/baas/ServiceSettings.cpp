/*
 * Fills a ServiceDef from a JSON file and the environment, and opens a service on a SQLite file.
 * OpenEmbeddedService takes a finished def, asks UserDataFolder for a place when no database path
 * is given, opens the storage and hands both to Service::Create. Failures come back as false or
 * null, with the reason in error.
 */
#include "baas/ServiceSettings.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "baas/SqliteStorage.hpp"
#include "engine/data/StoredSettings.hpp"

namespace baas {

using nlohmann::json;

// A key missing from the file leaves the caller's value in def. The first bad key ends the
// reading, and the keys read before it are then already written, so def is only partly filled
// after a failure.
bool ReadServiceSettings(const std::string& path, ServiceDef& def, std::string& error) {
  if (!path.empty()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "cannot read the settings file " + path;
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next check catches.
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      error = "the settings file " + path + " is not a JSON object";
      return false;
    }
    auto str = [&](const char* key, std::string& out) -> bool {
      auto it = j.find(key);
      if (it == j.end()) return true;
      if (!it->is_string()) {
        error = std::string("setting ") + key + " must be a string";
        return false;
      }
      out = it->get<std::string>();
      return true;
    };
    auto flag = [&](const char* key, bool& out) -> bool {
      auto it = j.find(key);
      if (it == j.end()) return true;
      if (!it->is_boolean()) {
        error = std::string("setting ") + key + " must be true or false";
        return false;
      }
      out = it->get<bool>();
      return true;
    };
    if (!str("appId", def.appId) || !str("minimumAppVersion", def.minimumAppVersion) ||
        !str("upgradeAppId", def.upgradeAppId) || !str("adminEmail", def.adminEmail) ||
        !str("adminPassword", def.adminPassword) || !flag("maintenance", def.maintenance) ||
        !str("maintenanceMessage", def.maintenanceMessage) ||
        !flag("singleSessionPerProfile", def.singleSessionPerProfile)) {
      return false;
    }
    if (auto it = j.find("sessionLifetimeSeconds"); it != j.end()) {
      if (!it->is_number_integer() || it->get<std::int64_t>() < 60) {
        error = "setting sessionLifetimeSeconds must be an integer of at least 60";
        return false;
      }
      // The file counts in seconds and def in milliseconds: the least value allowed, 60, becomes
      // 60000.
      def.sessionLifetimeMs = it->get<std::int64_t>() * 1000;
    }
    if (auto it = j.find("products"); it != j.end()) {
      if (!it->is_array()) {
        error = "setting products must be an array";
        return false;
      }
      // Only the array itself is checked here, not its elements.
      def.products = *it;
    }
  }
  // Comes after the file so that the environment wins. A variable set to an empty text counts as
  // unset.
  if (const char* e = std::getenv("GRALMOK_BACKEND_ADMIN_EMAIL"); e && *e) def.adminEmail = e;
  if (const char* p = std::getenv("GRALMOK_BACKEND_ADMIN_PASSWORD"); p && *p) def.adminPassword = p;
  return true;
}

std::string UserDataFolder() {
  const auto home = engine::StoredSettings::DataHome();
  if (!home) return {};
  // With an error code the call reports a failure instead of throwing; a folder that already
  // exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(*home, ec);
  return ec ? std::string() : *home;
}

std::shared_ptr<Service> OpenEmbeddedService(ServiceDef def, std::string dbPath, std::string& error) {
  if (dbPath.empty()) {
    const std::string folder = UserDataFolder();
    if (folder.empty()) {
      error = "no user data folder for the backend's storage";
      return nullptr;
    }
    dbPath = (std::filesystem::path(folder) / "backend.sqlite").string();
  }
  auto storage = SqliteStorage::Open(SqliteStorageDef{dbPath, {}}, error);
  if (!storage) return nullptr;
  return Service::Create(std::move(def), std::move(storage), error);
}

}  // namespace baas
