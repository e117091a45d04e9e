#include "orvane/cloud/loading/CloudBackendGlobalConfigReader.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"

namespace orvane::cloud {

std::string CloudBackendGlobalConfigReader::IndexedId(const CloudConfig& config) const {
  // No platform text: the id of the running build's platform.
  return CloudEntityNames::GlobalConfigEntityId(config, "");
}

ENGINE_COMPONENT(CloudBackendGlobalConfigReader);

}  // namespace orvane::cloud
