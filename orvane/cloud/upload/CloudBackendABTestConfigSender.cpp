/*
 * Names the backend entity that holds the split-test configuration: its type and access rules are
 * read from the given CloudConfig, its id is built from that configuration and the platform.
 */
#include "orvane/cloud/upload/CloudBackendABTestConfigSender.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string CloudBackendABTestConfigSender::EntityType(const CloudConfig& config) const {
  return config.abtestConfigEntityName;
}
std::string CloudBackendABTestConfigSender::EntityAcl(const CloudConfig& config) const {
  return config.abtestConfigEntityACL;
}
// The platform matters here alone: type and access rules are the same whatever platform the
// document is for.
std::string CloudBackendABTestConfigSender::IndexedId(const CloudConfig& config,
                                                      std::string_view platform) const {
  return CloudEntityNames::ABTestConfigEntityId(config, platform);
}

ENGINE_COMPONENT(CloudBackendABTestConfigSender);

}  // namespace orvane::cloud
