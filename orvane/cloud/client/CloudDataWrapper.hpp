#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "orvane/cloud/accounts/ICloudErrorRetries.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/common/services/PlayerSaveRequest.hpp"

namespace orvane::cloud {

// Why the credential rules refused an e-mail or password (the accounts layer defines it).
enum class CredentialsValidationResult : std::int32_t;

class CloudClientController;

// The door through which the game reaches the backend. Every operation goes
// to the cloud client (CloudClientController) and raises its outcome on
// `Actions`, to which any component may add and remove handlers. While
// enabled it is the world's ICloudErrorRetries, the error handler's way back.
class CloudDataWrapper : public common::SingletonBehaviour<CloudDataWrapper>, public ICloudErrorRetries {
 public:
  static constexpr std::string_view kInitializedEvent = "cloudEvent_cloudWrapperInitialized";
  static constexpr std::string_view kSavePlayerDataErrorEvent = "cloudEvent_savePlayerDataError";

  // One multicast slot per outcome, every slot empty at first.
  struct CloudActions {
    engine::Callbacks<> OnStartSuccess;
    engine::Callbacks<const CloudResult&> OnStartError;
    engine::Callbacks<> OnForceSaveSuccess;
    engine::Callbacks<const CloudResult&> OnForceSaveError;
    engine::Callbacks<const CloudResult&> OnSaveError;
    engine::Callbacks<> OnResumeSuccess;
    engine::Callbacks<const CloudResult&> OnResumeError;
    engine::Callbacks<> OnLoginEmailSuccess;
    engine::Callbacks<const CloudResult&> OnLoginEmailError;
    engine::Callbacks<> OnCreateEmailSuccess;
    engine::Callbacks<const CloudResult&, CredentialsValidationResult> OnCreateEmailError;
    engine::Callbacks<> OnLogoutEmailSuccess;
    engine::Callbacks<const CloudResult&> OnLogoutEmailError;
    engine::Callbacks<> OnSendConfigSuccess;
    engine::Callbacks<const CloudResult&> OnSendConfigError;
    engine::Callbacks<> OnResetPassSuccess;
    engine::Callbacks<const CloudResult&> OnResetPassError;
    engine::Callbacks<> OnAdminLoginSuccess;
    engine::Callbacks<const CloudResult&> OnAdminLoginError;
    engine::Callbacks<> OnABTestsParsed;
    engine::Callbacks<> OnForceSaveStarted;
  };

  void OnEnable() override;
  void OnDisable() override;
  // Subscribes to the split tests' processing, then announces the wrapper.
  void OnStart() override;

  void ConnectOnAppStart() override;
  void ConnectOnAppResume() override;
  void LoginEmail(const std::string& user, const std::string& password, bool loadAllData);
  void CreateEmail(const std::string& user, const std::string& password, const std::string& repeatedPassword);
  void LogoutEmail();
  void ResetPassword(const std::string& email);
  void AdminLogin(const std::string& user, const std::string& password);
  // Raises OnForceSaveStarted first.
  void ForceSave(bool reconnect) override;
  void Save(const common::PlayerSaveRequest& request);
  void CancelSave(bool notify) override;
  void StartRegularSave(float intervalSeconds);
  void StopRegularSave();
  void TempDisableCloudConfig() override;
  void RemoveStoredAuthenticationCredentials() override;
  void SetStoredUsernameAndPassword(const std::string& user, const std::string& password);

  CloudActions& Actions() { return actions_; }
  // Replacing the record drops every handler of the old one.
  void SetActions(CloudActions actions) { actions_ = std::move(actions); }

 private:
  CloudClientController& Client();
  void OnSavePlayerDataError(CloudResult result);

  CloudActions actions_;
  bool listening_ = false;
};

}  // namespace orvane::cloud
