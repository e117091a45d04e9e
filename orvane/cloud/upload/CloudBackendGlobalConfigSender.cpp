/*
 * Names the backend entity that holds the global configuration: its type and access rules are read
 * from the given CloudConfig, its id is built from that configuration and the platform.
 */
#include "orvane/cloud/upload/CloudBackendGlobalConfigSender.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string CloudBackendGlobalConfigSender::EntityType(const CloudConfig& config) const {
  return config.globalConfigEntityName;
}
std::string CloudBackendGlobalConfigSender::EntityAcl(const CloudConfig& config) const {
  return config.globalConfigEntityACL;
}
// The id must come from the global variant of the name builder; the split-test sender differs in
// using ABTestConfigEntityId.
std::string CloudBackendGlobalConfigSender::IndexedId(const CloudConfig& config,
                                                      std::string_view platform) const {
  return CloudEntityNames::GlobalConfigEntityId(config, platform);
}

ENGINE_COMPONENT(CloudBackendGlobalConfigSender);

}  // namespace orvane::cloud
