#include "orvane/cloud/loading/BrainCloudABTestConfigReader.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string BrainCloudABTestConfigReader::IndexedId(const CloudConfig& config) const {
  // No platform text: the id of the running build's platform.
  return CloudEntityNames::ABTestConfigEntityId(config, "");
}

ENGINE_COMPONENT(BrainCloudABTestConfigReader);

}  // namespace orvane::cloud
