#pragma once
#include <functional>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/flow/IAccountPopupOpener.hpp"
#include "orvane/game/ui/AccountPopupData.hpp"

namespace orvane::gralmok {

class AccountManagementPopup;

// The way in to the account popup: shows it through the popup manager and
// fills it with the caller's data. While enabled it is the world's
// IAccountPopupOpener, through which the flow opens it after a menu load.
class AccountManagementPopupController : public common::SingletonBehaviour<AccountManagementPopupController>,
                                         public IAccountPopupOpener {
 public:
  // Null (logged by the manager) when the popup manager has no account popup.
  AccountManagementPopup* ShowAccManagementWithParams(const AccountPopupData& params,
                                                      std::function<void()> closeAction = {});
  void ShowAccManagementOnFirstTab() override;

  void OnEnable() override;
  void OnDisable() override;

  ENGINE_FIELDS(AccountManagementPopupController)
};

}  // namespace orvane::gralmok
