#include "orvane/cloud/accounts/CloudBackendAccountManager.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/accounts/CloudBackendPasswordReseter.hpp"
#include "orvane/cloud/accounts/IBackendController.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/common/settings/PlayerDataProcessor.hpp"
#include "orvane/network/ConnectionChecker.hpp"

namespace orvane::cloud {
namespace {

using Type = CloudResult::CloudResultType;
constexpr std::string_view kLog = CloudBackendConnect::LogFilter;

// The marker of the last save's state: a login or a logout makes the next
// save start from nothing known.
void DeleteSaveStateMarker() {
  if (!common::PlayerDataProcessor::hasInstance()) return;
  const std::string& key = common::PlayerDataProcessor::Instance()->GetVersionKey();
  if (key.empty()) return;
  common::CryptPrefs::DeleteKey(key);
  common::CryptPrefs::Save();
}

// The answer as it is logged: its session token opens the account as well as
// the password does.
std::string Loggable(const std::string& response) {
  nlohmann::json doc = nlohmann::json::parse(response, nullptr, false);
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_object() ||
      !doc["data"].contains("sessionId"))
    return response;
  doc["data"]["sessionId"] = "<hidden>";
  return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

CloudResult NoClient() { return CloudResult(Type::Orvane, "no backend client is installed", 0); }

}  // namespace

void CloudBackendAccountManager::OnStart() {
  if (!passwordReseter_) passwordReseter_ = GetComponent<CloudBackendPasswordReseter>();
  if (!passwordReseter_)
    logging::Warn("cloud", "CloudBackendAccountManager.CloudBackendPasswordReseter NOT FOUND");
}

void CloudBackendAccountManager::Begin(SuccessCallback onSuccess, ErrorCallback onError, bool login,
                                       bool logout, bool creation) {
  onSuccess_ = std::move(onSuccess);
  onError_ = std::move(onError);
  pendingLogin_ = login;
  pendingLogout_ = logout;
  pendingCreation_ = creation;
}

CloudBackendConnect* CloudBackendAccountManager::Connection() { return IBackendController::CurrentConnect(); }

void CloudBackendAccountManager::Login(const std::string& email, const std::string& password,
                                       SuccessCallback onSuccess, ErrorCallback onError) {
  Begin(std::move(onSuccess), std::move(onError), true, false, false);
  email_ = email;
  password_ = password;
  if (InnerCloudStatus::Instance()->GetIsConnected()) return LoginStep();
  // The connection itself logs in by this e-mail (never creating the account).
  ConnectForPending(email, password);
}

void CloudBackendAccountManager::CreateAccount(const std::string& email, const std::string& password,
                                               SuccessCallback onSuccess, ErrorCallback onError) {
  Begin(std::move(onSuccess), std::move(onError), false, false, true);
  email_ = email;
  password_ = password;
  if (InnerCloudStatus::Instance()->GetIsConnected()) return CreationStep();
  // By the stored login, else anonymously: the e-mail goes onto that profile.
  ConnectForPending(std::nullopt, std::nullopt);
}

void CloudBackendAccountManager::ConnectForPending(std::optional<std::string> email,
                                                   std::optional<std::string> password) {
  CloudBackendConnect* connect = Connection();
  if (!connect) return OnConnectionFailed(NoClient());
  engine::Ref<CloudBackendAccountManager> self(this);
  connect->Connect(
      [self] {
        if (CloudBackendAccountManager* m = self.Get()) m->OnConnected();
      },
      [self](const CloudResult& r) {
        if (CloudBackendAccountManager* m = self.Get()) m->OnConnectionFailed(r);
      },
      std::move(email), std::move(password));
}

void CloudBackendAccountManager::Logout(SuccessCallback onSuccess, ErrorCallback onError,
                                        bool reconnectAfterLogout) {
  Begin(std::move(onSuccess), std::move(onError), false, true, false);
  reconnectAfterLogout_ = reconnectAfterLogout;
  LogoutStep();
}

void CloudBackendAccountManager::UpdateNamesInPlayerState(const std::string& name) {
  if (baas::Client* client = BackendClient::Current()) client->UpdatePlayerName(name);
}

void CloudBackendAccountManager::OnConnected() {
  if (pendingLogin_)
    LoginStep();
  else if (pendingCreation_)
    CreationStep();
  else if (pendingLogout_)
    LogoutStep();
  pendingLogin_ = pendingCreation_ = pendingLogout_ = false;
}

void CloudBackendAccountManager::OnConnectionFailed(const CloudResult& result) {
  pendingLogin_ = pendingCreation_ = pendingLogout_ = false;
  Fail(result);
}

void CloudBackendAccountManager::LoginStep() {
  DeleteSaveStateMarker();
  baas::Client* client = BackendClient::Current();
  if (!client) return Fail(NoClient());
  engine::Ref<CloudBackendAccountManager> self(this);
  client->MergeEmailIdentity(
      email_, password_,
      [self](const std::string& response) {
        CloudBackendAccountManager* m = self.Get();
        if (!m) return;
        logging::Info(kLog, "onSuccessLogin: {}", Loggable(response));
        StoredLogin::SetStoredUsername(m->email_);
        StoredLogin::SetStoredPassword(m->password_);
        const nlohmann::json doc = nlohmann::json::parse(response, nullptr, false);
        if (!doc.is_object()) {
          logging::Error("cloud",
                         "CloudBackendAccountManager.onSuccessLogin. Incorrect outer json based on \"data\"");
        } else if (!doc.contains("data") || !doc["data"].is_object()) {
          logging::Error("cloud", "CloudBackendAccountManager.onSuccessLogin. Missing field \"data\"");
        } else if (const nlohmann::json& data = doc["data"];
                   !data.contains("profileId") || !data["profileId"].is_string()) {
          logging::Error("cloud", "CloudBackendAccountManager.onSuccessLogin. Missing field \"profileId\"");
        } else {
          const std::string profileId = data["profileId"].get<std::string>();
          logging::Info(kLog, "Setting stored profileID:{}", profileId);
          if (baas::Client* c = BackendClient::Current()) c->SetStoredProfileId(profileId);
        }
        m->Succeed();
      },
      [self](int /*status*/, int reasonCode, const std::string& errorText) {
        CloudBackendAccountManager* m = self.Get();
        if (!m) return;
        logging::Info(kLog, "onErrorLogin: {}", errorText);
        m->Fail(CloudResult(errorText, reasonCode));
      });
}

void CloudBackendAccountManager::CreationStep() {
  baas::Client* client = BackendClient::Current();
  if (!client) return Fail(NoClient());
  engine::Ref<CloudBackendAccountManager> self(this);
  client->AttachEmailIdentity(
      email_, password_,
      [self](const std::string& response) {
        CloudBackendAccountManager* m = self.Get();
        if (!m) return;
        logging::Info(kLog, "onSuccessCreate: {}", Loggable(response));
        StoredLogin::SetStoredUsername(m->email_);
        StoredLogin::SetStoredPassword(m->password_);
        m->Succeed();
      },
      [self](int /*status*/, int reasonCode, const std::string& errorText) {
        CloudBackendAccountManager* m = self.Get();
        if (!m) return;
        logging::Info(kLog, "onErrorCreate: {}", errorText);
        m->Fail(CloudResult(errorText, reasonCode));
      });
}

void CloudBackendAccountManager::LogoutStep() {
  if (!reconnectAfterLogout_) {
    ForgetLogin();
    return Succeed();
  }
  engine::Ref<CloudBackendAccountManager> self(this);
  network::ConnectionChecker::isConnectedToInternet([self](bool reachable) {
    CloudBackendAccountManager* m = self.Get();
    if (!m) return;
    if (!reachable) {
      return m->Fail(CloudResult(Type::InternetConnection, "BCAccountManager.tryToLogout NO INTERNET",
                                 CloudResult::NetworkTimeoutCode));
    }
    m->ForgetLogin();
    CloudBackendConnect* connect = m->Connection();
    if (!connect) return m->Fail(NoClient());
    connect->ForceReconnect(
        [self] {
          if (CloudBackendAccountManager* mm = self.Get()) mm->Succeed();
        },
        [self](const CloudResult& r) {
          if (CloudBackendAccountManager* mm = self.Get()) mm->Fail(r);
        });
  });
}

void CloudBackendAccountManager::ForgetLogin() {
  DeleteSaveStateMarker();
  StoredLogin::ResetStoredProfileIdsAndAuthTypes();
  SavedProgressFlag::Store(false);
  if (CloudBackendConnect* connect = Connection()) {
    connect->ForgetKeptLogin();
    connect->Disconnect();
  } else {
    InnerCloudStatus::Instance()->SetUnathenticated();
  }
}

void CloudBackendAccountManager::Succeed() {
  // A copy runs: the callback may start the next operation, which replaces it.
  if (SuccessCallback run = onSuccess_) run();
}

void CloudBackendAccountManager::Fail(const CloudResult& result) {
  if (ErrorCallback run = onError_) run(result);
}

ENGINE_COMPONENT(CloudBackendAccountManager);

}  // namespace orvane::cloud
