#include "orvane/cloud/backend/InnerCloudStatus.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Ref.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/CloudConfigManager.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/PlayerDataProcessor.hpp"

namespace orvane::cloud {

namespace {
constexpr const char* kTag = "cloud";

struct DebugSwitch {
  bool on = false;
};

baas::Client* Backend() { return BackendClient::Current(); }

double SecondsSinceStart() { return engine::World::Get().GetTime().realtimeSinceStartup; }
}  // namespace

CloudFeaturesConfig* InnerCloudStatus::FeaturesConfig() {
  return CloudConfigManager::FromHolder(featuresConfig_);
}

bool InnerCloudStatus::IsCloudConnectEnabled() {
  const CloudFeaturesConfig* f = FeaturesConfig();
  return f && f->enableCloudConnect;
}

bool InnerCloudStatus::IsCloudGlobalConfigEnabled() {
  const CloudFeaturesConfig* f = FeaturesConfig();
  return f && f->enableCloudConnect && f->enableCloudGlobalConfig;
}

bool InnerCloudStatus::IsCloudABTestConfigEnabled() {
  const CloudFeaturesConfig* f = FeaturesConfig();
  return f && f->enableCloudConnect && f->enableCloudGlobalConfig && f->enableCloudABTestConfig;
}

bool InnerCloudStatus::IsCloudSaveEnabled() {
  const CloudFeaturesConfig* f = FeaturesConfig();
  return f && f->enableCloudConnect && f->enableCloudPlayerData;
}

bool InnerCloudStatus::GetIsConnected() {
  if (!IsCloudConnectEnabled()) return true;
  if (HasSaveExpired(false) || forcedUnathenticated_) return false;
  const baas::Client* client = Backend();
  return client && client->IsAuthenticated();
}

bool InnerCloudStatus::HasSaveExpired(bool forPurchase) {
  if (!IsCloudSaveEnabled()) return false;
  const DynamicCloudConfig* timing = CloudConfigManager::Instance()->DynamicConfig();
  if (!timing) return false;
  const float limit = forPurchase ? timing->IAPSaveRetryExpirationTime() : timing->SaveRetryExpirationTime();
  if (limit == 0.0f) return false;
  return SecondsSinceStart() > realTimeLastSuccessfullSave_ + static_cast<double>(limit);
}

void InnerCloudStatus::SuccessfulSaveMade() {
  if (common::PlayerDataProcessor::hasInstance())
    common::CryptPrefs::SetString(common::PlayerDataProcessor::Instance()->GetVersionKey(), "success");
  else
    logging::Warn(kTag, "SuccessfulSaveMade: no player data processor to mark the cloud save");
  realTimeLastSuccessfullSave_ = SecondsSinceStart();
}

void InnerCloudStatus::CheckIfConnectedToCloudBackend() {
  if (!GetIsConnected()) {
    onConnectionCheckFailed.Invoke(CloudResult(CloudResult::CloudResultType::InternetConnection,
                                               "GetIsConnected returns FALSE from defualt connection checker",
                                               0));
    return;
  }
  baas::Client* client = Backend();
  if (!IsCloudConnectEnabled() || !client) {
    onConnectionConfirmed.Invoke();
    return;
  }
  if (const CloudConfig* config = CloudConfigManager::Instance()->Config())
    client->SetPacketTimeouts(config->shortPacketTimeouts);
  client->CloseBundle();
  // The answer may come after this status is gone: it then raises nothing,
  // but the client still gets its normal time-outs back.
  engine::Ref<InnerCloudStatus> self(this);
  client->ReadServerTime(
      [self](const std::string&) {
        if (InnerCloudStatus* status = self.Get()) status->onConnectionConfirmed.Invoke();
        RestorePacketTimeouts();
      },
      [self](int, int reasonCode, const std::string& errorText) {
        logging::Error(kTag, "OnReadServerTimeError: {}", CloudResult(errorText, reasonCode).ToString());
        if (InnerCloudStatus* status = self.Get())
          status->onConnectionCheckFailed.Invoke(CloudResult(errorText, reasonCode));
        RestorePacketTimeouts();
      });
  client->SendQueued();
}

void InnerCloudStatus::RestorePacketTimeouts() {
  baas::Client* client = Backend();
  const CloudConfig* config = CloudConfigManager::Instance()->Config();
  if (client && config) client->SetPacketTimeouts(config->packetTimeouts);
}

void InnerCloudStatus::SetUnathenticated() {
  forcedUnathenticated_ = true;
  state_ = AuthenticationState::Unauthenticated;
}

void InnerCloudStatus::SetAnonymousAuthenticated() {
  forcedUnathenticated_ = false;
  state_ = AuthenticationState::Anonymous;
}

void InnerCloudStatus::SetEmailAuthenticated() {
  forcedUnathenticated_ = false;
  state_ = AuthenticationState::Email;
}

bool InnerCloudStatus::GetIsInited() {
  const baas::Client* client = Backend();
  return client && client->IsInitialized();
}

std::string InnerCloudStatus::GetUsername() {
  return IsCloudSaveEnabled() && Backend() ? StoredLogin::GetEmailUsername() : std::string();
}

std::string InnerCloudStatus::GetPassword() {
  return IsCloudSaveEnabled() && Backend() ? StoredLogin::GetEmailPassword() : std::string();
}

bool InnerCloudStatus::WasLastLoggedInAsEmail() { return StoredLogin::HasLoggedInBefore(); }

std::string InnerCloudStatus::GetProfileID(bool markStored) {
  if (GetIsConnected()) return CloudBackendPlayerState::Instance()->profileId;
  return markStored ? "stored:" + GetStoredProfileID() : GetStoredProfileID();
}

std::string InnerCloudStatus::GetStoredProfileID() { return StoredLogin::GetStoredProfileId(); }

std::string InnerCloudStatus::GetStoredAnnonymousID() { return StoredLogin::GetStoredAnonymousId(); }

common::SerializedDateTime InnerCloudStatus::GetCurrentDateTime() {
  return CloudBackendPlayerState::Instance()->getCurrentSerializedDateTime();
}

std::string InnerCloudStatus::GetServerABTestString() {
  if (!serverDividingTests_ || serverDividingTests_->empty()) return "empty";
  std::vector<ServerDividingABTest>& tests = *serverDividingTests_;
  std::stable_sort(tests.begin(), tests.end(),
                   [](const ServerDividingABTest& a, const ServerDividingABTest& b) { return a.id < b.id; });
  std::string text;
  for (const ServerDividingABTest& test : tests) text += test.id + test.variant;
  return text;
}

bool InnerCloudStatus::DebugMode() { return engine::World::Get().Service<DebugSwitch>().on; }
void InnerCloudStatus::SetDebugMode(bool on) { engine::World::Get().Service<DebugSwitch>().on = on; }

ENGINE_COMPONENT(InnerCloudStatus);

}  // namespace orvane::cloud
