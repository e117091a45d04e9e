// The account operations of CloudClientController: e-mail login, account
// creation, logout, password reset, administrator login, and the stored
// credentials and switches.
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendAccountManager.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/accounts/CredentialsValidator.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/client/CloudClientController.hpp"
#include "orvane/cloud/client/LaunchStatisticsHooks.hpp"
#include "orvane/cloud/controller/CloudController.hpp"
#include "orvane/cloud/upload/CloudPlayerDataController.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::cloud {
namespace {

using Type = CloudResult::CloudResultType;

CloudResult Refusal(Type type) { return CloudResult(type, "", 0); }
CloudResult MissingPart(const char* what) { return CloudResult(Type::Orvane, what, 0); }
constexpr const char* kAccountsMissing = "CloudBackendAccountManager not found !";
constexpr const char* kReseterMissing = "CloudBackendPasswordReseter not found !";

}  // namespace

// ---- e-mail login ----

void CloudClientController::LoginEmail(const std::string& user, const std::string& password,
                                       SuccessCallback onSuccess, ErrorCallback onError, bool loadAllData) {
  callbacks.loginSuccess = std::move(onSuccess);
  callbacks.loginError = std::move(onError);
  loadAllDataOnLogin = loadAllData;
  if (!InnerCloudStatus::Instance()->IsCloudSaveEnabled())
    return InvokeSlot(callbacks.loginError, Refusal(Type::Orvane));
  CloudController* controller = GetCloudController();
  CloudBackendAccountManager* accounts = controller ? controller->AccountManager() : nullptr;
  if (!accounts) return InvokeSlot(callbacks.loginError, MissingPart(kAccountsMissing));
  engine::Ref<CloudClientController> self(this);
  accounts->Login(
      user, password,
      [self] {
        if (CloudClientController* c = self.Get()) c->onLoggedIn();
      },
      [self](const CloudResult& result) {
        if (CloudClientController* c = self.Get()) InvokeSlot(c->callbacks.loginError, result);
      });
}

void CloudClientController::onLoggedIn() {
  InnerCloudStatus::Instance()->SetEmailAuthenticated();
  if (!loadAllDataOnLogin) {
    willingToLogin = false;
    return InvokeSlot(callbacks.loginSuccess);
  }
  // The account's save replaces the guest's; the split tests run again, the
  // global configuration is read again over it, and all is saved before the
  // login reports.
  willingToLogin = true;
  loadCloudData(false, false, true);
}

// ---- account creation ----

void CloudClientController::CreateEmail(const std::string& user, const std::string& password,
                                        const std::string& repeatedPassword, SuccessCallback onSuccess,
                                        CreateErrorCallback onError) {
  logging::Info("cloud", "Create username: {}", user);
  callbacks.createSuccess = std::move(onSuccess);
  callbacks.createError = std::move(onError);
  CredentialsValidationResult validation = CredentialsValidationResult::Correct;
  if (!CredentialsValidator::ValidateCredentialsOnCreate(user, password, repeatedPassword, validation))
    return InvokeSlot(callbacks.createError, Refusal(Type::InalidCredentialsFormat), validation);
  if (!InnerCloudStatus::Instance()->IsCloudSaveEnabled())
    return InvokeSlot(callbacks.createError, Refusal(Type::Orvane), CredentialsValidationResult::Correct);
  CloudController* controller = GetCloudController();
  CloudBackendAccountManager* accounts = controller ? controller->AccountManager() : nullptr;
  if (!accounts)
    return InvokeSlot(callbacks.createError, MissingPart(kAccountsMissing),
                      CredentialsValidationResult::Correct);
  willingToCreate = true;
  engine::Ref<CloudClientController> self(this);
  accounts->CreateAccount(
      user, password,
      [self] {
        CloudClientController* c = self.Get();
        if (!c) return;
        c->willingToCreate = false;
        InnerCloudStatus::Instance()->SetEmailAuthenticated();
        InvokeSlot(c->callbacks.createSuccess);
        c->Save({});
      },
      [self](const CloudResult& result) {
        CloudClientController* c = self.Get();
        if (!c) return;
        // Cleared here too, or a later save's outcome would be taken for this creation's.
        c->willingToCreate = false;
        InvokeSlot(c->callbacks.createError, result, CredentialsValidationResult::Correct);
      });
}

// ---- logout ----

void CloudClientController::LogoutEmail(SuccessCallback onSuccess, ErrorCallback onError,
                                        bool reauthenticateAfter) {
  reauthenticateAfterLogout = reauthenticateAfter;
  callbacks.logoutSuccess = std::move(onSuccess);
  callbacks.logoutError = std::move(onError);
  if (!InnerCloudStatus::Instance()->IsCloudSaveEnabled())
    return InvokeSlot(callbacks.logoutError, Refusal(Type::Orvane));
  if (CloudPlayerDataController* cloudSave = CloudSaveController()) cloudSave->CancelSave(true);
  CloudController* controller = GetCloudController();
  CloudBackendAccountManager* accounts = controller ? controller->AccountManager() : nullptr;
  if (!accounts) return InvokeSlot(callbacks.logoutError, MissingPart(kAccountsMissing));
  engine::Ref<CloudClientController> self(this);
  accounts->Logout(
      [self] {
        if (CloudClientController* c = self.Get()) c->onLoggedOut();
      },
      [self](const CloudResult& result) {
        if (CloudClientController* c = self.Get()) InvokeSlot(c->callbacks.logoutError, result);
      },
      false);
}

void CloudClientController::onLoggedOut() {
  // The next start is a first start, from the save template's values.
  SavedProgressFlag::Store(false);
  if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance()) holder->RecreateSaveInstance();
  if (!reauthenticateAfterLogout) {
    willingToLogout = false;
    return InvokeSlot(callbacks.logoutSuccess);
  }
  willingToLogout = true;
  LaunchStatisticsHooks* statistics = TimeAndVersionCounter();
  if (statistics) statistics->UpdateDuringStartPreABParsing();
  parseABTests();
  if (statistics) statistics->UpdateDuringStartPostABParsing(CloudStatus::GetCurrentDateTime());
  saveSequence(Sequence::Logout);
}

// ---- password reset and administrator login ----

void CloudClientController::ResetPassword(const std::string& email, SuccessCallback onSuccess,
                                          ErrorCallback onError) {
  callbacks.resetPasswordSuccess = std::move(onSuccess);
  callbacks.resetPasswordError = std::move(onError);
  CloudController* controller = GetCloudController();
  CloudBackendAccountManager* accounts = controller ? controller->AccountManager() : nullptr;
  CloudBackendPasswordReseter* reseter = accounts ? accounts->PasswordReseter() : nullptr;
  if (!reseter) return InvokeSlot(callbacks.resetPasswordError, MissingPart(kReseterMissing));
  engine::Ref<CloudClientController> self(this);
  reseter->ResetPassword(
      email,
      [self] {
        if (CloudClientController* c = self.Get()) InvokeSlot(c->callbacks.resetPasswordSuccess);
      },
      [self](const CloudResult& result) {
        if (CloudClientController* c = self.Get()) InvokeSlot(c->callbacks.resetPasswordError, result);
      });
}

void CloudClientController::AdminLogin(const std::string& user, const std::string& password,
                                       SuccessCallback onSuccess, ErrorCallback onError) {
  callbacks.loginSuccess = std::move(onSuccess);
  callbacks.loginError = std::move(onError);
  if (!InnerCloudStatus::Instance()->IsCloudGlobalConfigEnabled())
    return InvokeSlot(callbacks.loginError, Refusal(Type::PermissionDenied));
  CloudController* controller = GetCloudController();
  if (!controller) return InvokeSlot(callbacks.loginError, MissingPart("CloudController not found !"));
  engine::Ref<CloudClientController> self(this);
  controller->AdminLogin(
      user, password,
      [self] {
        if (CloudClientController* c = self.Get()) InvokeSlot(c->callbacks.loginSuccess);
      },
      [self](const CloudResult& result) {
        if (CloudClientController* c = self.Get()) InvokeSlot(c->callbacks.loginError, result);
      });
}

// ---- stored credentials and switches ----

void CloudClientController::SetStoredUsernameAndPassword(const std::string& user,
                                                         const std::string& password) {
  CloudBackendConnect::SetStoredUsername(user);
  CloudBackendConnect::SetStoredPassword(password);
}

void CloudClientController::RemoveStoredAuthenticationCredentials() {
  CloudBackendConnect::ResetStoredProfileIdsAndAuthTypes();
  SavedProgressFlag::Store(false);
}

void CloudClientController::TempDisableCloudConfig() {
  // The data holder's working copy: the authored asset keeps its value for the next run.
  if (CloudFeaturesConfig* features = InnerCloudStatus::Instance()->FeaturesConfig())
    features->enableCloudGlobalConfig = false;
}

}  // namespace orvane::cloud
