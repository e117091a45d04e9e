/*
 * Keeps one config per world and keeps the version text and its index in step through
 * VersionUtils. The asset is loaded on the first Instance call and shared by later ones.
 */
#include "orvane/common/application/GlobalAppConfig.hpp"

#include <memory>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/common/application/VersionUtils.hpp"

namespace orvane::common {

ENGINE_TYPE(GlobalAppConfig);
namespace {

struct GlobalAppConfigHolder {
  std::shared_ptr<GlobalAppConfig> config;
};

}  // namespace

GlobalAppConfig& GlobalAppConfig::Instance() {
  GlobalAppConfigHolder& holder = engine::World::Get().Service<GlobalAppConfigHolder>();
  if (!holder.config) {
    holder.config = engine::Resources::Load<GlobalAppConfig>(kResourcePath);
    if (!holder.config) holder.config = std::make_shared<GlobalAppConfig>();
    // The name is not among the ENGINE_FIELDS, so it is set here for a loaded and an empty config
    // alike.
    holder.config->name_ = "GlobalAppConfig";
  }
  return *holder.config;
}

// "1.2.3" is stored as given, with index 1020300.
void GlobalAppConfig::SetVersion(std::string_view value) {
  version_ = value;
  indexedVersion_ = VersionUtils::IndexVersion(value);
}

// The text is rebuilt in its short form: 1020000 gives "1.2".
void GlobalAppConfig::SetIndexedVersion(int value) {
  indexedVersion_ = value;
  version_ = VersionUtils::VersionFromIndex(value);
}

std::string GlobalAppConfig::FullVersion() const {
  return VersionUtils::FullVersion(version_, versionAdditionalString_);
}

}  // namespace orvane::common
