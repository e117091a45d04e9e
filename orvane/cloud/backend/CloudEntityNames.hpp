#pragma once
#include <string>
#include <string_view>

#include "orvane/cloud/backend/CloudConfig.hpp"

namespace orvane::cloud {

// The indexed ids under which the configuration documents are stored in the
// backend: "<mode>_<entity type>", then, unless the platform text contains
// "universal", "_<version number>_<platform>" ("android" for an empty text).
class CloudEntityNames {
 public:
  static std::string GlobalConfigEntityId(const CloudConfig& config, std::string_view platform);
  static std::string ABTestConfigEntityId(const CloudConfig& config, std::string_view platform);
  // The same for any entity type and a given version number.
  static std::string EntityId(CloudMode mode, std::string_view entityType, std::string_view platform,
                              int versionNumber);
};

}  // namespace orvane::cloud
