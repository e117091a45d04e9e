#include "orvane/game/ui/SignInOnErrorPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SignInOnErrorPanelController);

void SignInOnErrorPanelController::OnEnable() {
  SignInPanelController::OnEnable();
  if (engine::ui::Button* b = continueAsGuest.Get()) {
    b->onClick.RemoveOwner(this);
    b->onClick.Add(this, &SignInOnErrorPanelController::ContinueAsGuest);
  }
}

void SignInOnErrorPanelController::OnDisable() {
  SignInPanelController::OnDisable();
  if (engine::ui::Button* b = continueAsGuest.Get()) b->onClick.RemoveOwner(this);
}

void SignInOnErrorPanelController::TrySignIn() {
  cloud::CloudDataWrapper::Instance()->SetStoredUsernameAndPassword(EmailText(), PasswordText());
  if (onSignIn) {
    const std::function<void()> signIn = onSignIn;
    signIn();
  }
}

void SignInOnErrorPanelController::ContinueAsGuest() {
  if (onContinueAsGuest) {
    const std::function<void()> guest = onContinueAsGuest;
    guest();
  }
}

void SignInOnErrorPanelController::Reset() {
  HideErrors();
  FillInInputs("", "");
}

}  // namespace orvane::gralmok
