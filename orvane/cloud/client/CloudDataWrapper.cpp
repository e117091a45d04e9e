#include "orvane/cloud/client/CloudDataWrapper.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::cloud {

ENGINE_COMPONENT(CloudDataWrapper);

}  // namespace orvane::cloud
