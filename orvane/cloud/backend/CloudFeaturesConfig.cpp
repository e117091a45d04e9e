#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"

namespace orvane::cloud {

ENGINE_TYPE(CloudFeaturesConfig);

}  // namespace orvane::cloud
