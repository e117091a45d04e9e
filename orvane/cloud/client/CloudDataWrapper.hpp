#pragma once
#include <cstdint>

#include "engine/core/Callbacks.hpp"
#include "orvane/cloud/result/CloudResult.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::cloud {

// Why the credential rules refused an e-mail or password (the accounts layer defines it).
enum class CredentialsValidationResult : std::int32_t;

// The door through which the game reaches the backend. Its operations raise
// their outcomes on `Actions`, to which any component may add and remove
// handlers.
class CloudDataWrapper : public common::SingletonBehaviour<CloudDataWrapper> {
 public:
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

  CloudActions& Actions() { return actions_; }
  // Replacing the record drops every handler of the old one.
  void SetActions(CloudActions actions) { actions_ = std::move(actions); }

 private:
  CloudActions actions_;
};

}  // namespace orvane::cloud
