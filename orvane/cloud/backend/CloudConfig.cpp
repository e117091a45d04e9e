#include "orvane/cloud/backend/CloudConfig.hpp"

#include "orvane/cloud/backend/CloudConfigManager.hpp"

namespace orvane::cloud {

ENGINE_TYPE(CloudConfig);

CloudFeaturesConfig* CloudConfig::FeaturesConfig() { return CloudConfigManager::FromHolder(featuresConfig_); }

}  // namespace orvane::cloud
