#pragma once
// Where the service's settings come from: a JSON settings file and the
// environment, never the code. Shared by the backend program and the game's
// embedded service.
//
// Settings file keys (all optional): "appId", "minimumAppVersion",
// "upgradeAppId", "adminEmail", "adminPassword", "sessionLifetimeSeconds",
// "products" (array), "maintenance" and "singleSessionPerProfile" (true or
// false), "maintenanceMessage".
// GRALMOK_BACKEND_ADMIN_EMAIL and GRALMOK_BACKEND_ADMIN_PASSWORD override the
// file's administrator, so the password need not sit in a file at all.
#include <memory>
#include <string>

#include "baas/Service.hpp"

namespace baas {

// Applies the file (when the path is not empty) and then the environment.
bool ReadServiceSettings(const std::string& path, ServiceDef& def, std::string& error);

// The user's data folder of the game (engine::StoredSettings::DataHome),
// created when missing; empty when there is none.
std::string UserDataFolder();

// The embedded default: a service on the SQLite file `dbPath`, or on
// UserDataFolder()/backend.sqlite when it is empty.
std::shared_ptr<Service> OpenEmbeddedService(ServiceDef def, std::string dbPath, std::string& error);

}  // namespace baas
