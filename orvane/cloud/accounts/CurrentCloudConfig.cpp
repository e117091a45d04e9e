/*
 * Asks the manager anew on each call, so a configuration that arrives later takes over from the
 * static defaults.
 */
#include "orvane/cloud/accounts/CurrentCloudConfig.hpp"

#include "orvane/cloud/backend/CloudConfigManager.hpp"

namespace orvane::cloud {

const CloudConfig& CurrentCloudConfig() {
  static const CloudConfig defaults;
  const CloudConfig* config = CloudConfigManager::Instance()->Config();
  return config ? *config : defaults;
}

}  // namespace orvane::cloud
