#include "orvane/game/ui/AccountManagementErrorHandler.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/ui/CloudErrorPopupController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AccountManagementErrorHandler);
ENGINE_TYPE(AccountManagementErrorHandler);

namespace {
using cloud::CloudErrorPopupKind;
using Source = cloud::CloudErrorSource;
using Type = cloud::CloudResult::CloudResultType;

ICloudErrorPopups* Popups() {
  if (ICloudErrorPopups* popups = ICloudErrorPopups::Current()) return popups;
  return CloudErrorPopupController::Instance();
}

void ShowMessage(CloudErrorPopupKind kind, std::string_view message) {
  Popups()->ShowCloudErrorInfoPopup(kind, message, "Ok", nullptr, nullptr, true, true);
}
}  // namespace

void AccountManagementErrorHandler::RegisterToAccountManagementErrors() {
  GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
  UnregisterFromAccountManagementErrors();
  handler->createEmailErrorOverride.Add(this, &AccountManagementErrorHandler::OnCreateAccountError);
  handler->loginEmailErrorOverride.Add(this, &AccountManagementErrorHandler::OnLoginError);
  handler->logoutEmailErrorOverride.Add(this, &AccountManagementErrorHandler::OnLogoutError);
  handler->resetPassErrorOverride.Add(this, &AccountManagementErrorHandler::OnResetPasswordError);
}

void AccountManagementErrorHandler::UnregisterFromAccountManagementErrors() {
  if (!GralCloudErrorHandler::hasInstance()) return;
  GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
  handler->createEmailErrorOverride.RemoveOwner(this);
  handler->loginEmailErrorOverride.RemoveOwner(this);
  handler->logoutEmailErrorOverride.RemoveOwner(this);
  handler->resetPassErrorOverride.RemoveOwner(this);
}

void AccountManagementErrorHandler::OnCreateAccountError(const cloud::CloudResult& error,
                                                         cloud::CredentialsValidationResult /*validation*/) {
  // The creation panel marks the field the validation result names.
  HandleAccountError(error, Source::Create);
}

void AccountManagementErrorHandler::OnLoginError(const cloud::CloudResult& error) {
  HandleAccountError(error, Source::Login);
}

void AccountManagementErrorHandler::OnLogoutError(const cloud::CloudResult& error) {
  HandleAccountError(error, Source::Logout);
}

void AccountManagementErrorHandler::OnResetPasswordError(const cloud::CloudResult& error) {
  HandleAccountError(error, Source::Reset);
}

void AccountManagementErrorHandler::HandleAccountError(const cloud::CloudResult& error, Source source) {
  logging::Error("ui", "AccountManagementErrorHandler.CaseError source:{} type: {} response:{}",
                 cloud::CloudErrorSourceName(source), cloud::CloudResult::TypeName(error.type),
                 error.message);
  switch (error.type) {
    case Type::InternetConnection:
      return ShowMessage(CloudErrorPopupKind::NoInternet, "Check your internet connection \nand try again!");
    case Type::UsernameTaken:
      return ShowMessage(CloudErrorPopupKind::Info, "User with given email already exists.");
    case Type::UserNotExist:
      return ShowMessage(CloudErrorPopupKind::Info, "User does not exist.");
    case Type::WrongPassword:
      return ShowMessage(CloudErrorPopupKind::Info, source == Source::Create
                                                        ? "User with given email already exists."
                                                        : "Wrong password.");
    case Type::MultipleLogins:
      return ShowMessage(CloudErrorPopupKind::MultipleDevices,
                         "Please log out on other \ndevices and try again.");
    case Type::PermissionDenied:
      cloud::CloudDataWrapper::Instance()->TempDisableCloudConfig();
      return ShowMessage(CloudErrorPopupKind::Unknown, kSomethingWentWrong);
    case Type::AppVersionUnsupported:
    case Type::PlayerDataLoadFailed:
    case Type::ServerMaintenance:
    case Type::InvalidGameId:
    case Type::InvalidSignature:
      return CloseAndLoadErrorScene(source, error);
    case Type::InalidCredentialsFormat:
      return;
    case Type::SessionExpired:
    case Type::ExpiredLocalSave:
    case Type::SwitchingProfiles:
      return ShowRestartErrorPopup();
    case Type::Orvane:
      // The game's own refusal of an account operation (cloud saving is
      // off): for the player there is no account to operate on.
      return ShowMessage(CloudErrorPopupKind::Unknown, "User does not exist.");
    case Type::CloudBackendInternal:
    case Type::BackupService:
    case Type::CloudBackendFatal:
      break;
  }
  ShowMessage(CloudErrorPopupKind::Unknown, kSomethingWentWrong);
}

void AccountManagementErrorHandler::CloseAndLoadErrorScene(Source source, const cloud::CloudResult& error) {
  PopupCreator* creator = PopupCreator::Instance();
  creator->HideGralPopup(creator->PopupMap().AccManagementType());
  GlobalFlowController::Instance()->LoadErrorHandlingScene(source, &error);
}

void AccountManagementErrorHandler::ShowRestartErrorPopup() {
  Popups()->ShowCloudErrorInfoPopup(
      CloudErrorPopupKind::Unknown, kSomethingWentWrong, "Ok",
      [] { GlobalFlowController::Instance()->LoadErrorHandlingScene(Source::Resume, nullptr); }, nullptr,
      false, true);
}

}  // namespace orvane::gralmok
