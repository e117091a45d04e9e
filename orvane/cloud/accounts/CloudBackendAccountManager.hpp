#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/cloud/accounts/CloudBackendPasswordReseter.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

class CloudBackendConnect;

// The e-mail account operations: log into an account, attach an e-mail and
// password to the current profile, and log out (forgetting the login kept
// on the device). Lives on the backend controller's object, beside its
// CloudBackendConnect; one operation at a time, a second one replacing the
// first one's callbacks.
class CloudBackendAccountManager : public engine::Component {
 public:
  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  void OnStart() override;

  void Login(const std::string& email, const std::string& password, SuccessCallback onSuccess,
             ErrorCallback onError);
  void CreateAccount(const std::string& email, const std::string& password, SuccessCallback onSuccess,
                     ErrorCallback onError);
  void Logout(SuccessCallback onSuccess, ErrorCallback onError, bool reconnectAfterLogout);
  // Fire and forget.
  void UpdateNamesInPlayerState(const std::string& name);

  CloudBackendPasswordReseter* PasswordReseter() const { return passwordReseter_.Get(); }
  void SetPasswordReseter(CloudBackendPasswordReseter* reseter) { passwordReseter_ = reseter; }

  bool PendingLogin() const { return pendingLogin_; }
  bool PendingLogout() const { return pendingLogout_; }
  bool PendingCreation() const { return pendingCreation_; }

 private:
  void Begin(SuccessCallback onSuccess, ErrorCallback onError, bool login, bool logout, bool creation);
  CloudBackendConnect* Connection();
  // Connects, then runs the pending operation's step.
  void ConnectForPending(std::optional<std::string> email, std::optional<std::string> password);
  void OnConnected();
  void OnConnectionFailed(const CloudResult& result);
  void LoginStep();
  void CreationStep();
  void LogoutStep();
  void ForgetLogin();
  void Succeed();
  void Fail(const CloudResult& result);

  SuccessCallback onSuccess_;
  ErrorCallback onError_;
  bool pendingLogin_ = false;
  bool pendingLogout_ = false;
  bool pendingCreation_ = false;
  std::string email_;
  std::string password_;
  bool reconnectAfterLogout_ = false;
  engine::Ref<CloudBackendPasswordReseter> passwordReseter_;
};

}  // namespace orvane::cloud
