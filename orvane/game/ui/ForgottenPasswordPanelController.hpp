#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/ui/PanelBackAction.hpp"
#include "orvane/game/ui/PanelController.hpp"

namespace orvane::gralmok {

// Asks the backend to mail a password reset to the typed address (sent as
// typed). Success raises onPasswordReset with the address; a failure goes
// back as the back button would. Its buttons stay usable while it waits.
class ForgottenPasswordPanelController : public PanelController {
 public:
  void HidePanel() override;
  void ShowPanel(std::function<void()> onBack) override;
  // Bound to the send button.
  void TryRestore();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::InputField> email;
  engine::Ref<engine::ui::Button> sendButton;
  std::function<void(const std::string&)> onPasswordReset;

  ENGINE_FIELDS_WITH_BASE(ForgottenPasswordPanelController, PanelController, backButton, email, sendButton)

 private:
  void SubscribeToCloudActions(bool on);
  void OnResetPassSuccess();
  void OnResetPassError(const cloud::CloudResult& error);
  std::string EmailText() const;

  PanelBackAction onBackClicked;
};

}  // namespace orvane::gralmok
