#include "orvane/cloud/loading/BrainCloudGlobalConfigReader.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string BrainCloudGlobalConfigReader::IndexedId(const CloudConfig& config) const {
  // No platform text: the id of the running build's platform.
  return CloudEntityNames::GlobalConfigEntityId(config, "");
}

ENGINE_COMPONENT(BrainCloudGlobalConfigReader);

}  // namespace orvane::cloud
