/*
 * Drives the logged-in account panel and its log-out. TryLogOut opens a query popup whose OK leads
 * to LogOutConfirmed, which locks the buttons, subscribes to the two results and then sends the
 * request. Either result goes through EndLogOut, which undoes those steps. The result handlers are
 * added only for a log-out confirmed here.
 */
#include "orvane/game/ui/LoggedPanelController.hpp"

#include <optional>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoggedPanelController);
ENGINE_TYPE(LoggedPanelController);

void LoggedPanelController::OnEnable() {
  AccountPanelSupport::BindClick(logOutButton, this, &LoggedPanelController::TryLogOut);
}

void LoggedPanelController::OnDisable() { AccountPanelSupport::UnbindClicks(logOutButton, this); }

void LoggedPanelController::ShowPanel(std::function<void()> onBack) {
  // The base gets a copy and the original is moved away afterwards; in the reverse order the base
  // would receive a moved-from function.
  PanelController::ShowPanel(onBack);
  backAction.Attach(std::move(onBack), {backButton.Get()});
  if (engine::ui::Text* text = emailText.Get()) text->text = cloud::CloudStatus::GetUsername();
}

void LoggedPanelController::HidePanel() {
  backAction.Detach();
  PanelController::HidePanel();
}

void LoggedPanelController::TryLogOut() {
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = creator->PopupMap().CustomQuery();
  auto* query = dynamic_cast<QueryPopup*>(creator->ShowGralPopup(type));
  if (!query) {
    logging::Error("ui", "LoggedPanelController: popup {} is no query popup; nothing is logged out", type);
    return;
  }
  // The popup may keep this handler longer than the panel lives, so it holds a Ref and checks it
  // before the call.
  query->SetOnOkClickedCustomMethod([self = engine::Ref<LoggedPanelController>(this)] {
    if (LoggedPanelController* panel = self.Get()) panel->LogOutConfirmed();
  });
  query->FillParameters(true, true, kLogOutQuestion, std::nullopt, std::nullopt, true);
}

void LoggedPanelController::LogOutConfirmed() {
  SetButtonsInteractable(false);
  // Must come before the request: a result raised inside LogoutEmail would otherwise be missed,
  // leaving the buttons locked and the waiting popup up.
  SubscribeToCloudActions(true);
  AccountPanelSupport::ShowSimpleLoading();
  cloud::CloudDataWrapper::Instance()->LogoutEmail();
}

void LoggedPanelController::OnLogoutSuccess() {
  EndLogOut();
  // Raised last, so listeners find the buttons unlocked and the waiting popup already told to
  // hide.
  OnLoggedOut.Invoke();
}

void LoggedPanelController::OnLogoutError(const cloud::CloudResult& /*error*/) { EndLogOut(); }

void LoggedPanelController::EndLogOut() {
  SubscribeToCloudActions(false);
  AccountPanelSupport::HideSimpleLoading();
  SetButtonsInteractable(true);
}

void LoggedPanelController::SetButtonsInteractable(bool on) {
  AccountPanelSupport::SetInteractable(backButton, on);
  AccountPanelSupport::SetInteractable(logOutButton, on);
}

void LoggedPanelController::SubscribeToCloudActions(bool on) {
  cloud::CloudDataWrapper::CloudActions& actions = AccountPanelSupport::CloudActions();
  AccountPanelSupport::Subscribe(on, this, actions.OnLogoutEmailSuccess,
                                 &LoggedPanelController::OnLogoutSuccess, actions.OnLogoutEmailError,
                                 &LoggedPanelController::OnLogoutError);
}

}  // namespace orvane::gralmok
