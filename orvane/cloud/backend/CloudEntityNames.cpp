#include "orvane/cloud/backend/CloudEntityNames.hpp"

#include "orvane/common/application/VersionUtils.hpp"

namespace orvane::cloud {

std::string CloudEntityNames::EntityId(CloudMode mode, std::string_view entityType, std::string_view platform,
                                       int versionNumber) {
  std::string id = mode == CloudMode::Production ? "Production" : "Development";
  id += '_';
  id += entityType;
  if (platform.find("universal") != std::string_view::npos) return id;
  id += '_';
  id += std::to_string(versionNumber);
  id += '_';
  id += platform.empty() ? std::string_view("android") : platform;
  return id;
}

std::string CloudEntityNames::GlobalConfigEntityId(const CloudConfig& config, std::string_view platform) {
  return EntityId(config.mode, config.globalConfigEntityName, platform,
                  common::VersionUtils::CurrentIndexedVersion());
}

std::string CloudEntityNames::ABTestConfigEntityId(const CloudConfig& config, std::string_view platform) {
  return EntityId(config.mode, config.abtestConfigEntityName, platform,
                  common::VersionUtils::CurrentIndexedVersion());
}

}  // namespace orvane::cloud
