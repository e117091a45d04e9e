#include "orvane/cloud/loading/CloudBackendABTestConfigReader.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string CloudBackendABTestConfigReader::IndexedId(const CloudConfig& config) const {
  // No platform text: the id of the running build's platform.
  return CloudEntityNames::ABTestConfigEntityId(config, "");
}

ENGINE_COMPONENT(CloudBackendABTestConfigReader);

}  // namespace orvane::cloud
