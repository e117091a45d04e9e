#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::cloud {

// The four switches of the backend features. The game works on the data
// holder's copy, which the start-time feature request and the developer tools
// may change for the rest of the run; every run starts from the authored values.
class CloudFeaturesConfig : public engine::Asset {
 public:
  bool enableCloudConnect = false;
  bool enableCloudGlobalConfig = false;
  bool enableCloudABTestConfig = false;
  bool enableCloudPlayerData = false;

  ENGINE_FIELDS(CloudFeaturesConfig, enableCloudConnect, enableCloudGlobalConfig, enableCloudABTestConfig,
                enableCloudPlayerData)
};

}  // namespace orvane::cloud
