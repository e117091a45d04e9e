#pragma once
#include <functional>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/ui/SignInPanelController.hpp"

namespace orvane::gralmok {

// The sign-in of the login-error popup: it logs in nothing itself. Signing
// in stores the typed login as the cloud layer's stored credentials and
// raises onSignIn, whose owner retries with them; the guest button raises
// onContinueAsGuest.
class SignInOnErrorPanelController : public SignInPanelController {
 public:
  void TrySignIn() override;
  void ContinueAsGuest();
  // Error marks hidden and both fields emptied.
  void Reset();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> continueAsGuest;
  std::function<void()> onContinueAsGuest;
  std::function<void()> onSignIn;

  ENGINE_FIELDS_WITH_BASE(SignInOnErrorPanelController, SignInPanelController, continueAsGuest)
};

}  // namespace orvane::gralmok
