#include "orvane/game/ui/AccountManagementPopupController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/ui/AccountManagementPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AccountManagementPopupController);
ENGINE_TYPE(AccountManagementPopupController);

void AccountManagementPopupController::OnEnable() { IAccountPopupOpener::Install(this); }

void AccountManagementPopupController::OnDisable() {
  if (IAccountPopupOpener::Current() == this) IAccountPopupOpener::Install(nullptr);
}

AccountManagementPopup* AccountManagementPopupController::ShowAccManagementWithParams(
    const AccountPopupData& params, std::function<void()> closeAction) {
  PopupCreator* creator = PopupCreator::Instance();
  const std::string& type = creator->PopupMap().AccManagementType();
  GralPopup* shown = creator->ShowGralPopup(type, std::move(closeAction));
  auto* popup = dynamic_cast<AccountManagementPopup*>(shown);
  if (!popup) {
    if (shown) logging::Error("ui", "Popup {} is no account management popup", type);
    return nullptr;
  }
  popup->FillPopupData(params);
  return popup;
}

void AccountManagementPopupController::ShowAccManagementOnFirstTab() {
  ShowAccManagementWithParams(AccountPopupData());
}

}  // namespace orvane::gralmok
