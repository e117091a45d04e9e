#include "orvane/cloud/backend/CloudFeaturesPlug.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Application.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudConfigManager.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/core/JsonHelper.hpp"
#include "web/WebClient.hpp"

namespace orvane::cloud {

namespace {
constexpr const char* kTag = "cloud";

double SecondsSincePlugStart() { return engine::World::Get().GetTime().realtimeSinceStartup; }
}  // namespace

void CloudFeaturesPlug::startCloudPlug() {
  if (running_) {
    logging::Warn(kTag, "CloudFeaturesPlug: a request is already running; this call waits for it");
    return;
  }
  StartRoutine(getEmergencyCode());
}

engine::Routine CloudFeaturesPlug::getEmergencyCode() {
  running_ = true;
  requestStartTime_ = SecondsSincePlugStart();
  std::shared_ptr<web::WebRequest> request = web::WebClient::Get().PostForm(
      windowsAzureURL, {{"postHash", httpPostHash},
                        {"platform", common::VersionUtils::PlatformName()},
                        {"bundle_id", engine::Application::Current().identifier}});
  // One check a frame: web answers arrive between frames, so a wait that
  // never yields would hold the game and always end in the time-out.
  while (!request->IsDone()) {
    if (SecondsSincePlugStart() - requestStartTime_ > timeout) {
      logging::Error(kTag, "TIMEOUT");
      request->Abort();
      running_ = false;
      onFinished.Invoke();
      co_return;
    }
    co_await engine::WaitFrame{};
  }
  if (request->Error().empty() && !request->Text().empty())
    ApplyResponse(request->Text());
  else
    logging::Error(kTag, "error reading response from {}", windowsAzureURL);
  running_ = false;
  onFinished.Invoke();
}

void CloudFeaturesPlug::ApplyResponse(std::string_view response) {
  const text::JsonParseResult parsed = text::Json::Parse(response);
  if (!parsed.Ok()) {
    logging::Error(kTag, "Invalid CloudFeaturesPlug json: {}", response);
    return;
  }
  CloudFeaturesConfig* features = FeaturesConfig();
  if (!features) {
    logging::Error(kTag, "CloudFeaturesPlug: the data holder has no CloudFeaturesConfig to set");
    return;
  }
  features->enableCloudConnect = ReadSwitch(CloudConnectKey, parsed.value, features->enableCloudConnect);
  features->enableCloudGlobalConfig =
      ReadSwitch(CloudGlobalConfigKey, parsed.value, features->enableCloudGlobalConfig);
  features->enableCloudABTestConfig =
      ReadSwitch(CloudABTestConfigKey, parsed.value, features->enableCloudABTestConfig);
  features->enableCloudPlayerData =
      ReadSwitch(CloudPlayerDataKey, parsed.value, features->enableCloudPlayerData);
}

bool CloudFeaturesPlug::ReadSwitch(const std::string& name, const text::Json& response, bool fallback) const {
  if (!common::JsonHelper::JsonDataContainsKey(&response, name)) {
    logging::Error(kTag, "no key {} in response from {}", name, windowsAzureURL);
    return fallback;
  }
  // Only JSON booleans count: the string "true" is a wrong value.
  const std::string value = response[name].Dump();
  if (value == "false") return false;
  if (value == "true") return true;
  logging::Error(kTag, "key {} has wrong value: {} in response from {}", name, value, windowsAzureURL);
  return fallback;
}

CloudFeaturesConfig* CloudFeaturesPlug::FeaturesConfig() {
  return CloudConfigManager::FromHolder(featuresConfig_);
}

ENGINE_COMPONENT(CloudFeaturesPlug);
ENGINE_TYPE(CloudFeaturesPlug);

}  // namespace orvane::cloud
