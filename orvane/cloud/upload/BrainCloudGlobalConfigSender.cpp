/*
 * Supplies what identifies the stored global configuration: entity type and access rules straight
 * from the CloudConfig passed in, and an id that CloudEntityNames builds from that configuration
 * and the platform.
 */
#include "orvane/cloud/upload/BrainCloudGlobalConfigSender.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string BrainCloudGlobalConfigSender::EntityType(const CloudConfig& config) const {
  return config.globalConfigEntityName;
}
// Read from the configuration at each call, so a changed CloudConfig takes effect without touching
// this component.
std::string BrainCloudGlobalConfigSender::EntityAcl(const CloudConfig& config) const {
  return config.globalConfigEntityACL;
}
std::string BrainCloudGlobalConfigSender::IndexedId(const CloudConfig& config,
                                                    std::string_view platform) const {
  return CloudEntityNames::GlobalConfigEntityId(config, platform);
}

ENGINE_COMPONENT(BrainCloudGlobalConfigSender);

}  // namespace orvane::cloud
