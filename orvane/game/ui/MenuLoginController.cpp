/*
 * Keeps the menu's account button in step with the cloud login state. OnStart makes the first
 * Refresh, and while the component is enabled, a successful login, account creation or logout
 * triggers another. Refresh reads the state from CloudStatus and not from the event, so one
 * handler serves all three. A click on the button opens the account management popup.
 */
#include "orvane/game/ui/MenuLoginController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/localization/StringKeys.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/ui/AccountManagementPopupController.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MenuLoginController);
ENGINE_TYPE(MenuLoginController);

void MenuLoginController::OnStart() {
  GameplayStatusManager::Instance()->SetInactive();
  Refresh();
}

void MenuLoginController::OnEnable() {
  AccountPanelSupport::BindClick(loginAccountButton, this, &MenuLoginController::ShowAccManagementPopup);
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  // Removing first keeps one Refresh per event even if the component is enabled twice without a
  // disable in between.
  actions.OnLoginEmailSuccess.RemoveOwner(this);
  actions.OnCreateEmailSuccess.RemoveOwner(this);
  actions.OnLogoutEmailSuccess.RemoveOwner(this);
  actions.OnLoginEmailSuccess.Add(this, &MenuLoginController::Refresh);
  actions.OnCreateEmailSuccess.Add(this, &MenuLoginController::Refresh);
  actions.OnLogoutEmailSuccess.Add(this, &MenuLoginController::Refresh);
}

void MenuLoginController::OnDisable() {
  // Done before the instance check, so the button is released even when the cloud layer is already
  // gone.
  AccountPanelSupport::UnbindClicks(loginAccountButton, this);
  // The cloud layer may be torn down first.
  if (!cloud::CloudDataWrapper::hasInstance()) return;
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnLoginEmailSuccess.RemoveOwner(this);
  actions.OnCreateEmailSuccess.RemoveOwner(this);
  actions.OnLogoutEmailSuccess.RemoveOwner(this);
}

void MenuLoginController::Refresh() {
  engine::ui::Button* button = loginAccountButton.Get();
  if (!cloud::CloudStatus::IsCloudSaveEnabled()) {
    if (button) {
      button->interactable = false;
      button->GetObject().SetActive(false);
    }
    // The label keeps its old text while the button is hidden; a later Refresh with cloud saving
    // on sets it.
    return;
  }
  if (button) {
    // Needed on each pass, because an earlier Refresh may have switched the button off.
    button->interactable = true;
    button->GetObject().SetActive(true);
  }
  if (engine::ui::Text* text = loginAccountText.Get()) {
    // Only the key is chosen here; the localized text is looked up again at each Refresh.
    const std::string_view key =
        cloud::CloudStatus::IsEmailAuthenticated() ? common::StringKeys::Account : common::StringKeys::Log_In;
    text->text = common::LocalizationController::GetLocalizedString(key);
  }
}

void MenuLoginController::ShowAccManagementPopup() {
  AccountManagementPopupController::Instance()->ShowAccManagementWithParams(AccountPopupData());
}

}  // namespace orvane::gralmok
