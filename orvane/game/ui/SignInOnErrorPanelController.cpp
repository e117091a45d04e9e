/*
 * Reuses the base panel's fields and login button but swaps the login request for a callback to
 * the owner, and adds a guest button. The base OnEnable binds the virtual TrySignIn, so the login
 * button reaches the override here without being bound again.
 */
#include "orvane/game/ui/SignInOnErrorPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SignInOnErrorPanelController);
ENGINE_TYPE(SignInOnErrorPanelController);

void SignInOnErrorPanelController::OnEnable() {
  SignInPanelController::OnEnable();
  AccountPanelSupport::BindClick(continueAsGuest, this, &SignInOnErrorPanelController::ContinueAsGuest);
}

void SignInOnErrorPanelController::OnDisable() {
  SignInPanelController::OnDisable();
  AccountPanelSupport::UnbindClicks(continueAsGuest, this);
}

void SignInOnErrorPanelController::TrySignIn() {
  // Must come before the callback, whose owner retries with the stored login.
  cloud::CloudDataWrapper::Instance()->SetStoredUsernameAndPassword(EmailText(), PasswordText());
  if (onSignIn) {
    // Running a copy lets the handler replace or clear onSignIn during the call.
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
