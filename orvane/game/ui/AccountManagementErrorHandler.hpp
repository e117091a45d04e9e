#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/common/result/CloudErrorSource.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::gralmok {

// While enabled, takes the failures of the four account operations from the
// cloud error handler and tells each with a message popup, or hands the game
// over to the error-handling scene where only a new start helps.
class AccountManagementErrorHandler : public engine::Component {
 public:
  static constexpr std::string_view kSomethingWentWrong = "Something went wrong.\nPlease try again later.";

  void OnEnable() override { RegisterToAccountManagementErrors(); }
  void OnDisable() override { UnregisterFromAccountManagementErrors(); }

  void RegisterToAccountManagementErrors();
  void UnregisterFromAccountManagementErrors();

  void OnCreateAccountError(const cloud::CloudResult& error, cloud::CredentialsValidationResult validation);
  void OnLoginError(const cloud::CloudResult& error);
  void OnLogoutError(const cloud::CloudResult& error);
  void OnResetPasswordError(const cloud::CloudResult& error);

  ENGINE_FIELDS(AccountManagementErrorHandler)

 private:
  void HandleAccountError(const cloud::CloudResult& error, cloud::CloudErrorSource source);
  void CloseAndLoadErrorScene(cloud::CloudErrorSource source, const cloud::CloudResult& error);
  void ShowRestartErrorPopup();
};

}  // namespace orvane::gralmok
