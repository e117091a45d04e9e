#include "orvane/cloud/accounts/CloudBackendConnect.hpp"

#include <memory>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CurrentCloudConfig.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"
#include "orvane/network/ConnectionChecker.hpp"

namespace orvane::cloud {
namespace {

using Type = CloudResult::CloudResultType;

CloudResult NoConnectClient() {
  return CloudResult(Type::Orvane, "CloudBackendConnect: no backend client is installed", 0);
}

// Whether the platform reports a network right now; a check that can only
// answer later (a probe request) counts as not reachable, and its late
// answer lands in a value of its own, not in this call's frame.
bool InternetReachableNow() {
  auto reachable = std::make_shared<bool>(false);
  network::ConnectionChecker::isConnectedToInternet([reachable](bool connected) { *reachable = connected; });
  return *reachable;
}

}  // namespace

static_assert(CloudBackendConnect::UserEmailLoginKey == StoredLogin::UserEmailLoginKey);
static_assert(CloudBackendConnect::UserEmailPasswordKey == StoredLogin::UserEmailPasswordKey);

void CloudBackendConnect::Connect(SuccessCallback onSuccess, ErrorCallback onError,
                                  std::optional<std::string> email, std::optional<std::string> password) {
  email_ = std::move(email);
  password_ = std::move(password);
  onSuccess_ = std::move(onSuccess);
  onError_ = std::move(onError);
  engine::Ref<CloudBackendConnect> self(this);
  network::ConnectionChecker::isConnectedToInternet([self](bool reachable) {
    CloudBackendConnect* connect = self.Get();
    if (!connect) return;
    if (reachable && InnerCloudStatus::Instance()->GetIsConnected()) {
      if (SuccessCallback run = connect->onSuccess_) run();
      return;
    }
    // One authentication at a time: its answer reaches the callbacks kept now.
    if (connect->authenticating_) return;
    if (!InnerCloudStatus::Instance()->GetIsInited()) connect->InitializeCloudBackend();
    connect->Authenticate(reachable);
  });
}

void CloudBackendConnect::ForceReconnect(SuccessCallback onSuccess, ErrorCallback onError) {
  onSuccess_ = std::move(onSuccess);
  onError_ = std::move(onError);
  StartConnection();
}

bool CloudBackendConnect::IsConnected() const {
  return InternetReachableNow() && InnerCloudStatus::Instance()->GetIsConnected();
}

void CloudBackendConnect::Disconnect() { InnerCloudStatus::Instance()->SetUnathenticated(); }

void CloudBackendConnect::InitializeCloudBackend() {
  baas::Client* client = BackendClient::Current();
  if (!client) {
    logging::Error(LogFilter, "CloudBackendConnect.InitializeCloudBackend: no backend client is installed");
    return;
  }
  client->Initialize();
  const CloudConfig& config = CurrentCloudConfig();
  client->SetAuthenticationPacketTimeout(config.authenticationPacketTimeout);
  client->SetPacketTimeouts(config.packetTimeouts);
}

void CloudBackendConnect::ForgetKeptLogin() {
  email_.reset();
  password_.reset();
}

void CloudBackendConnect::EndMessageAndForceSend() {
  if (baas::Client* client = BackendClient::Current()) client->SendQueued();
}

std::string CloudBackendConnect::GetEmailUsername() { return StoredLogin::GetEmailUsername(); }
std::string CloudBackendConnect::GetEmailPassword() { return StoredLogin::GetEmailPassword(); }
void CloudBackendConnect::SetStoredUsername(std::optional<std::string_view> email) {
  StoredLogin::SetStoredUsername(email);
}
void CloudBackendConnect::SetStoredPassword(std::optional<std::string_view> password) {
  StoredLogin::SetStoredPassword(password);
}
bool CloudBackendConnect::HasLoggedInBefore() { return StoredLogin::HasLoggedInBefore(); }
bool CloudBackendConnect::HasTriedToLogAsEmail() { return StoredLogin::HasTriedToLogAsEmail(); }
void CloudBackendConnect::resetStoredProfileIds() { StoredLogin::resetStoredProfileIds(); }
void CloudBackendConnect::ResetStoredProfileIdsAndAuthTypes() {
  StoredLogin::ResetStoredProfileIdsAndAuthTypes();
}

void CloudBackendConnect::StartConnection() {
  engine::Ref<CloudBackendConnect> self(this);
  network::ConnectionChecker::isConnectedToInternet([self](bool reachable) {
    CloudBackendConnect* connect = self.Get();
    if (!connect) return;
    if (!InnerCloudStatus::Instance()->GetIsInited()) connect->InitializeCloudBackend();
    connect->Authenticate(reachable);
  });
}

void CloudBackendConnect::Authenticate(bool internetReachable) {
  if (!internetReachable) {
    Fail(CloudResult(Type::InternetConnection, "", 0));
    return;
  }
  anonymousRetryCount_ = 0;
  if (CurrentCloudConfig().forceRunInBackground) engine::World::Get().SetRunInBackground(true);
  const bool explicitLogin = email_.has_value();
  std::string email;
  if (email_) {
    email = *email_;
  } else if (StoredLogin::HasStoredUsername()) {
    email = StoredLogin::GetEmailUsername();
  } else {
    AuthenticateAnonymously();
    return;
  }
  const std::string password = password_ ? *password_ : StoredLogin::GetEmailPassword();
  // The stored login names an account made on this device; only a login the
  // player typed could name one that does not exist.
  AuthenticateByEmail(email, password, !explicitLogin);
}

void CloudBackendConnect::AuthenticateAnonymously() {
  baas::Client* client = BackendClient::Current();
  if (!client) return Fail(NoConnectClient());
  authenticating_ = true;
  engine::Ref<CloudBackendConnect> self(this);
  client->AuthenticateAnonymous(
      true,
      [self](const std::string& response) {
        if (CloudBackendConnect* c = self.Get()) c->OnSuccess_AuthenticateAnonymous(response);
      },
      [self](int status, int reasonCode, const std::string& errorText) {
        if (CloudBackendConnect* c = self.Get())
          c->OnError_AuthenticateAnonymous(status, reasonCode, errorText);
      });
}

void CloudBackendConnect::AuthenticateByEmail(const std::string& email, const std::string& password,
                                              bool createIfMissing) {
  baas::Client* client = BackendClient::Current();
  if (!client) return Fail(NoConnectClient());
  authenticating_ = true;
  engine::Ref<CloudBackendConnect> self(this);
  client->AuthenticateEmailPassword(
      email, password, createIfMissing,
      [self](const std::string& response) {
        if (CloudBackendConnect* c = self.Get()) c->OnSuccess_AuthenticateEmail(response);
      },
      [self](int status, int reasonCode, const std::string& errorText) {
        if (CloudBackendConnect* c = self.Get()) c->OnError_AuthenticateEmail(status, reasonCode, errorText);
      });
}

void CloudBackendConnect::OnSuccess_AuthenticateAnonymous(const std::string& response) {
  OnAuthenticated(response, false);
}

void CloudBackendConnect::OnSuccess_AuthenticateEmail(const std::string& response) {
  OnAuthenticated(response, true);
}

void CloudBackendConnect::OnAuthenticated(const std::string& response, bool byEmail) {
  authenticating_ = false;
  if (CurrentCloudConfig().forceRunInBackground) engine::World::Get().SetRunInBackground(true);
  InnerCloudStatus* status = InnerCloudStatus::Instance();
  if (byEmail)
    status->SetEmailAuthenticated();
  else
    status->SetAnonymousAuthenticated();
  CloudBackendPlayerState::Instance()->FillPlayerStateWithRawResponseData(response);
  // A copy runs: the callback may connect again, which replaces it.
  if (SuccessCallback run = onSuccess_) run();
}

void CloudBackendConnect::OnError_AuthenticateEmail(int /*status*/, int reasonCode,
                                                    const std::string& errorText) {
  Fail(CloudResult(errorText, reasonCode));
}

void CloudBackendConnect::OnError_AuthenticateAnonymous(int status, int reasonCode,
                                                        const std::string& errorText) {
  logging::Info(LogFilter, "OnError_AuthenticateAnonymous{}", errorText);
  if (status == baas::status::kRetryWithReset) {
    // The stored profile and anonymous id no longer belong together: start
    // again from a fresh anonymous identity, a bounded number of times.
    if (baas::Client* client = BackendClient::Current()) {
      client->ResetStoredAnonymousId();
      client->ResetStoredProfileId();
    }
    if (anonymousRetryCount_ < static_cast<float>(CurrentCloudConfig().maxResetProfileAttempts)) {
      anonymousRetryCount_ += 1;
      AuthenticateAnonymously();
      return;
    }
  }
  Fail(CloudResult(errorText, reasonCode));
}

void CloudBackendConnect::Fail(const CloudResult& result) {
  authenticating_ = false;
  if (ErrorCallback run = onError_) run(result);
}

ENGINE_COMPONENT(CloudBackendConnect);

}  // namespace orvane::cloud
