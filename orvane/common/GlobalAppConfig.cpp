/*
 * Creates the config on first use and keeps it as a service of the current world, so callers in
 * one world share the same object and see each other's changes.
 */
#include "orvane/common/GlobalAppConfig.hpp"

#include <memory>

#include "engine/core/World.hpp"
#include "orvane/common/VersionUtils.hpp"

namespace orvane::common {
namespace {

struct GlobalAppConfigHolder {
  std::unique_ptr<GlobalAppConfig> config;
};

std::unique_ptr<GlobalAppConfig> Load() { return nullptr; }

}  // namespace

GlobalAppConfig& GlobalAppConfig::Instance() {
  GlobalAppConfigHolder& holder = engine::World::Get().Service<GlobalAppConfigHolder>();
  if (!holder.config) {
    holder.config = Load();
    if (!holder.config) holder.config = std::make_unique<GlobalAppConfig>();
    holder.config->name = "GlobalAppConfig";
  }
  return *holder.config;
}

// The fields are public, and a direct write to `version` or `indexedVersion` leaves the other
// unchanged; the setters update both.
void GlobalAppConfig::SetVersion(std::string_view value) {
  version = value;
  indexedVersion = VersionUtils::IndexVersion(value);
}

void GlobalAppConfig::SetIndexedVersion(int value) {
  indexedVersion = value;
  version = VersionUtils::VersionFromIndex(value);
}

std::string GlobalAppConfig::FullVersion() const { return VersionUtils::FullVersion(version, versionAdditionalString); }

}  // namespace orvane::common
