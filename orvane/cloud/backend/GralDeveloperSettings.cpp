#include "orvane/cloud/backend/GralDeveloperSettings.hpp"

namespace orvane::cloud {

ENGINE_TYPE(GralDeveloperSettings);

}  // namespace orvane::cloud
