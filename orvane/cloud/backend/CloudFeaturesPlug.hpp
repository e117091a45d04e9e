#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "text/Json.hpp"

namespace orvane::cloud {

// Asks a web service at start whether the backend features are on, before
// the backend connection starts, and overrides the data holder's switches
// with the JSON booleans it answers. Whatever the outcome (no answer within
// `timeout`, an error, text that is not JSON) it raises `onFinished` once,
// so start-up always goes on; what it cannot read leaves the switch alone.
class CloudFeaturesPlug : public engine::Component {
 public:
  void startCloudPlug();

  // Settings of the scene; the shared key is never built into the program.
  std::string windowsAzureURL;
  std::string amazonURL;
  std::string httpPostHash;
  std::string CloudConnectKey;
  std::string CloudGlobalConfigKey;
  std::string CloudABTestConfigKey;
  std::string CloudPlayerDataKey;
  float timeout = 9.0f;

  engine::Callbacks<> onFinished;
  double RequestStartTime() const { return requestStartTime_; }

  ENGINE_FIELDS(CloudFeaturesPlug, windowsAzureURL, amazonURL, httpPostHash, CloudConnectKey,
                CloudGlobalConfigKey, CloudABTestConfigKey, CloudPlayerDataKey, timeout)

 private:
  engine::Routine getEmergencyCode();
  void ApplyResponse(std::string_view response);
  bool ReadSwitch(const std::string& name, const text::Json& response, bool fallback) const;
  CloudFeaturesConfig* FeaturesConfig();

  CloudFeaturesConfig* featuresConfig_ = nullptr;
  double requestStartTime_ = 0.0;
  bool running_ = false;
};

}  // namespace orvane::cloud
