#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/ui/PanelBackAction.hpp"
#include "orvane/game/ui/PanelController.hpp"

namespace orvane::gralmok {

// Shown while the player is logged in with an e-mail account: the account's
// name and a log-out that asks first. While the log-out runs both buttons are
// locked and the waiting popup is up; a failure only unlocks the panel (the
// cloud error handling reports it).
class LoggedPanelController : public PanelController {
 public:
  static constexpr std::string_view kLogOutQuestion = "Are You sure you want to Log Out?";

  void HidePanel() override;
  void ShowPanel(std::function<void()> onBack) override;
  // Bound to the log-out button: the question first, the log-out on OK.
  void TryLogOut();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Button> logOutButton;
  engine::Ref<engine::ui::Text> emailText;
  // Raised after a successful log-out.
  engine::Callbacks<> OnLoggedOut;

  ENGINE_FIELDS_WITH_BASE(LoggedPanelController, PanelController, backButton, logOutButton, emailText)

 private:
  void LogOutConfirmed();
  void OnLogoutSuccess();
  void OnLogoutError(const cloud::CloudResult& error);
  void EndLogOut();
  void SetButtonsInteractable(bool on);
  void SubscribeToCloudActions(bool on);

  PanelBackAction backAction;
};

}  // namespace orvane::gralmok
