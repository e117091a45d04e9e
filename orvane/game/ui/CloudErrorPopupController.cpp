/*
 * Answers the cloud error handling's requests by choosing a popup type, showing it through
 * PopupCreator and then filling the popup that comes back. Which fill applies depends on the
 * popup's actual class, tested by dynamic_cast, because the type name alone does not guarantee it.
 * The close action travels with the show call, while OK, No and sign-in actions are set on the
 * popup afterwards. Enabling and disabling decide which controller is the installed
 * ICloudErrorPopups; the loading calls go to LoadingIndicatorController instead.
 */
#include "orvane/game/ui/CloudErrorPopupController.hpp"

#include <vector>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/LoadingIndicatorController.hpp"
#include "orvane/game/ui/LoginErrorPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CloudErrorPopupController);
ENGINE_TYPE(CloudErrorPopupController);

namespace {
constexpr std::string_view kTag = "ui";

// Turns an empty text into "not given", so FillParameters can tell a missing button text from a
// real one.
std::optional<std::string_view> Given(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return text;
}

void FillStoredLogin(LoginErrorPopup& popup) {
  popup.FillPopupData(cloud::CloudStatus::GetUsername(), cloud::CloudStatus::GetPassword());
}
}  // namespace

// Several scenes may carry a controller (the error-handling scene one, the
// popup manager's scenes another): the first enabled one serves, and when it
// goes another enabled one takes over.
void CloudErrorPopupController::OnEnable() {
  if (!ICloudErrorPopups::Current()) ICloudErrorPopups::Install(this);
}

void CloudErrorPopupController::OnDisable() {
  // A controller that was not the installed one leaves without disturbing the one that serves.
  if (ICloudErrorPopups::Current() != this) return;
  // Cleared before the search, so that when no other enabled controller is found nothing keeps
  // pointing at this one.
  ICloudErrorPopups::Install(nullptr);
  std::vector<CloudErrorPopupController*> others;
  engine::FindAll(others);
  for (CloudErrorPopupController* other : others) {
    if (other == this || !other->IsActiveAndEnabled()) continue;
    ICloudErrorPopups::Install(other);
    return;
  }
}

const std::string& CloudErrorPopupController::PopupType(const PopupNameMap& map,
                                                        cloud::CloudErrorPopupKind kind) {
  using K = cloud::CloudErrorPopupKind;
  // There is no default branch, so a compiler can warn when a new kind is added. Info and
  // PlayerDataLoadFailed leave the switch and share the custom information popup with any value
  // not listed.
  switch (kind) {
    case K::Unknown:
      return map.UnknownErrorPopupType();
    case K::NoInternet:
      return map.NoInternetPopupType();
    case K::MultipleDevices:
      return map.MultipleLoginsPopupType();
    case K::VersionUnsupported:
      return map.VersionUnsupportedPopupType();
    case K::CredentialsError:
      return map.LoginError();
    case K::MaintenanceBreak:
      return map.ServerMaintenance();
    case K::Info:
    case K::PlayerDataLoadFailed:
      break;
  }
  return map.CustomInfoPopupType();
}

void CloudErrorPopupController::ShowCloudErrorInfoPopup(cloud::CloudErrorPopupKind kind,
                                                        std::optional<std::string_view> description,
                                                        std::string_view okText, Action okAction,
                                                        Action closeAction, bool showCloseButton,
                                                        bool hideOnOk) {
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = PopupType(creator->PopupMap(), kind);
  // closeAction is moved away here and must not be used further down. The popup is already
  // requested at this point, so a class mismatch found below is logged after the show call.
  GralPopup* shown = creator->ShowGralPopup(type, std::move(closeAction));
  // A sign-in panel has its own layout: description, okText, showCloseButton and hideOnOk are not
  // applied to it.
  if (auto* login = dynamic_cast<LoginErrorPopup*>(shown)) {
    // A credentials error told as a message: the sign-in panel with the stored login, OK as its sign-in.
    FillStoredLogin(*login);
    login->onSignIn = std::move(okAction);
    return;
  }
  auto* popup = dynamic_cast<CustomInfoPopup*>(shown);
  if (!popup) {
    logging::Error(kTag, "Cloud error popup {} is no information popup", type);
    return;
  }
  if (okAction) {
    logging::Info(kTag, "Adding onclick method");
    popup->SetOnOkClickedCustomMethod(std::move(okAction));
  } else {
    // OK of a popup shown without an action only closes it, whatever an earlier showing left.
    popup->SetOnOkClickedCustomMethod(nullptr);
  }
  popup->FillParameters(description, Given(okText), showCloseButton, hideOnOk);
}

void CloudErrorPopupController::ShowCloudErrorQueryPopup(std::string_view description,
                                                         std::string_view okText, Action okAction,
                                                         Action closeAction, bool showCloseButton,
                                                         bool hideOnOk, Action noAction, bool hideOnNo,
                                                         std::string_view noText) {
  logging::Info(kTag, "ShowCloudErrorQueryPopup");
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = creator->PopupMap().CustomQuery();
  // A null result and a popup of another class both end as null here, so one check covers both;
  // the OK and No actions are then dropped.
  auto* popup = dynamic_cast<QueryPopup*>(creator->ShowGralPopup(type, std::move(closeAction)));
  if (!popup) {
    logging::Error(kTag, "Cloud error popup {} is no query popup", type);
    return;
  }
  // Both actions are set on every showing, even when empty, so a reused popup does not run those
  // of an earlier question.
  popup->SetOnOkClickedCustomMethod(std::move(okAction));
  popup->SetOnNoClickedCustomMethod(std::move(noAction));
  popup->FillParameters(hideOnOk, hideOnNo, description, Given(okText), Given(noText), showCloseButton);
}

void CloudErrorPopupController::ShowCloudErrorCredentialsPopup(Action retry, Action continueAsGuest) {
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = creator->PopupMap().LoginError();
  // The popup is looked up before it is shown because its class decides the close action: the
  // information popup needs continueAsGuest passed with the show call, the sign-in panel takes it
  // as a field.
  GralPopup* found = creator->GetPopupWithType(type);
  if (!dynamic_cast<LoginErrorPopup*>(found) && dynamic_cast<CustomInfoPopup*>(found)) {
    // A login popup without its sign-in panel still lets the player out of
    // the error scene: OK retries, closing goes on as a guest.
    logging::Warn(kTag, "Cloud error popup {} has no sign-in panel; asking with OK and close", type);
    auto* info = dynamic_cast<CustomInfoPopup*>(creator->ShowGralPopup(type, std::move(continueAsGuest)));
    if (!info) return;
    info->SetOnOkClickedCustomMethod(std::move(retry));
    // No description is given, so the call sets only the OK text, a visible close button for the
    // guest route, and hiding on OK.
    info->FillParameters(std::nullopt, "Retry", true, true);
    return;
  }
  // Shown without a close action: both ways out, sign-in and guest, are set on the panel below.
  auto* popup = dynamic_cast<LoginErrorPopup*>(creator->ShowGralPopup(type));
  if (!popup) {
    logging::Error(kTag, "Cloud error popup {} is no login popup", type);
    return;
  }
  FillStoredLogin(*popup);
  popup->onSignIn = std::move(retry);
  popup->onContinueAsGuest = std::move(continueAsGuest);
}

void CloudErrorPopupController::HideLoginErrorPopup() {
  // Without a popup manager there is no popup to hide, so the call ends here instead of asking for
  // the instance.
  if (!PopupCreator::hasInstance()) return;
  PopupCreator* creator = PopupCreator::Instance();
  creator->HideGralPopup(creator->PopupMap().LoginError());
}

void CloudErrorPopupController::ShowSimpleLoading(std::string_view text) {
  LoadingIndicatorController::Instance()->ShowSimpleLoading(text);
}

void CloudErrorPopupController::HideSimpleLoading() {
  LoadingIndicatorController::Instance()->HideSimpleLoading();
}

void CloudErrorPopupController::HideAllPopups(bool includeSimpleLoading, bool includeShop) {
  if (PopupCreator::hasInstance()) PopupCreator::Instance()->HideAllPopups(includeSimpleLoading, includeShop);
}

}  // namespace orvane::gralmok
