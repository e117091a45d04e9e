#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"

namespace orvane::cloud {

enum class CloudMode : int { Development = 0, Production = 1 };
ENGINE_ENUM(CloudMode, Development, Production)

// The static settings of the backend layer: the mode, the three entity types
// with their access rules, packet time-outs (seconds) and retry limits.
class CloudConfig : public engine::Asset {
 public:
  // The data holder's switches, looked up on first use and kept.
  CloudFeaturesConfig* FeaturesConfig();

  CloudMode mode = CloudMode::Development;
  bool askBackupServiceIfUseCloudBackend = true;
  std::string backupServiceUrl;
  bool forceRunInBackground = true;
  int authenticationPacketTimeout = 25;
  std::vector<int> packetTimeouts{12, 12, 12};
  std::vector<int> shortPacketTimeouts{4, 4};
  int maxResetProfileAttempts = 2;
  std::string abtestConfigEntityName = "abtestConfig";
  std::string abtestConfigEntityACL = R"({"other": 1})";
  std::string globalConfigEntityName = "globalConfig";
  std::string globalConfigEntityACL = R"({"other": 1})";
  std::string playerDataEntityName = "playerSave";
  std::string playerDataEntityACL = R"({"other": 1})";

  ENGINE_FIELDS(CloudConfig, mode, askBackupServiceIfUseCloudBackend, backupServiceUrl, forceRunInBackground,
                authenticationPacketTimeout, packetTimeouts, shortPacketTimeouts, maxResetProfileAttempts,
                abtestConfigEntityName, abtestConfigEntityACL, globalConfigEntityName, globalConfigEntityACL,
                playerDataEntityName, playerDataEntityACL)

 private:
  CloudFeaturesConfig* featuresConfig_ = nullptr;
};

}  // namespace orvane::cloud
