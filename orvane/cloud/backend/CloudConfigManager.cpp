#include "orvane/cloud/backend/CloudConfigManager.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::cloud {

CloudConfig* CloudConfigManager::Config() { return FromHolder(config_); }
DynamicCloudConfig* CloudConfigManager::DynamicConfig() { return FromHolder(dynamicConfig_); }

ENGINE_COMPONENT(CloudConfigManager);

}  // namespace orvane::cloud
