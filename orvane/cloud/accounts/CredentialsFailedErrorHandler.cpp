#include "orvane/cloud/accounts/CredentialsFailedErrorHandler.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/ICloudErrorScreens.hpp"

namespace orvane::cloud {
namespace {

using Type = CloudResult::CloudResultType;
constexpr std::string_view kSomethingWentWrong = "Something went wrong.\nPlease try again later.";

void ShowPlain(ICloudErrorScreens& screens, CloudErrorPopupKind kind, std::string_view text) {
  screens.ShowCloudErrorInfoPopup(kind, text, "Ok", true, true);
}

}  // namespace

void CredentialsFailedErrorHandler::OnEnable() {
  ICloudErrorScreens* screens = ICloudErrorScreens::Current();
  if (!screens) {
    logging::Warn("cloud", "CredentialsFailedErrorHandler: no cloud error handler to take errors from");
    return;
  }
  loginOverride_ =
      screens->LoginEmailErrorOverride().Add(this, &CredentialsFailedErrorHandler::ShowCredentialsError);
  resetOverride_ =
      screens->ResetPassErrorOverride().Add(this, &CredentialsFailedErrorHandler::ShowCredentialsError);
}

void CredentialsFailedErrorHandler::OnDisable() {
  if (ICloudErrorScreens* screens = ICloudErrorScreens::Current()) {
    screens->LoginEmailErrorOverride().Remove(loginOverride_);
    screens->ResetPassErrorOverride().Remove(resetOverride_);
  }
  loginOverride_ = resetOverride_ = 0;
}

void CredentialsFailedErrorHandler::ShowCredentialsError(const CloudResult& result) {
  ICloudErrorScreens* screens = ICloudErrorScreens::Current();
  if (!screens) return;
  using Kind = CloudErrorPopupKind;
  switch (result.type) {
    case Type::InternetConnection:
      return ShowPlain(*screens, Kind::NoInternet, "Check your internet connection \nand try again!");
    case Type::UsernameTaken:
      return ShowPlain(*screens, Kind::Info, "User with given email already exists.");
    case Type::UserNotExist:
      return ShowPlain(*screens, Kind::Info, "User does not exist.");
    case Type::WrongPassword:
      return ShowPlain(*screens, Kind::Info, "Wrong password.");
    case Type::MultipleLogins:
      return ShowPlain(*screens, Kind::MultipleDevices, "Please log out on other \ndevices and try again.");
    case Type::PermissionDenied:
      screens->TempDisableCloudConfig();
      return ShowPlain(*screens, Kind::Unknown, kSomethingWentWrong);
    case Type::AppVersionUnsupported:
      return screens->ShowForceUpdate(result, true);
    case Type::PlayerDataLoadFailed:
      screens->HideLoginErrorPopup();
      return screens->ShowPlayerDataLoadFailed();
    case Type::ServerMaintenance:
      screens->HideLoginErrorPopup();
      return screens->ShowMaintenaceBreak(result, true);
    case Type::InvalidGameId:
    case Type::InvalidSignature:
      screens->HideLoginErrorPopup();
      return screens->ShowMaintenaceBreak(result, false);
    default:
      // Internal and session failures included: here they neither reconnect nor retry.
      return ShowPlain(*screens, Kind::Unknown, kSomethingWentWrong);
  }
}

ENGINE_COMPONENT(CredentialsFailedErrorHandler);

}  // namespace orvane::cloud
