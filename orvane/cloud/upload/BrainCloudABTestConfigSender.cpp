/*
 * Supplies what identifies the stored split-test configuration: entity type and access rules
 * straight from the CloudConfig passed in, and an id built from that configuration and the
 * platform.
 */
#include "orvane/cloud/upload/BrainCloudABTestConfigSender.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string BrainCloudABTestConfigSender::EntityType(const CloudConfig& config) const {
  return config.abtestConfigEntityName;
}
std::string BrainCloudABTestConfigSender::EntityAcl(const CloudConfig& config) const {
  return config.abtestConfigEntityACL;
}
// Type and access rules stay the same across platforms; the id is the answer that takes the
// platform.
std::string BrainCloudABTestConfigSender::IndexedId(const CloudConfig& config,
                                                    std::string_view platform) const {
  return CloudEntityNames::ABTestConfigEntityId(config, platform);
}

ENGINE_COMPONENT(BrainCloudABTestConfigSender);

}  // namespace orvane::cloud
