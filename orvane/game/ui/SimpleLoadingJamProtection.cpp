/*
 * Ties one cleanup handler to the gameplay-start message for as long as the component is enabled;
 * the handler turns to the loading indicator first and to the popup creator second.
 */
#include "orvane/game/ui/SimpleLoadingJamProtection.hpp"

#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/ui/LoadingIndicatorController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SimpleLoadingJamProtection);
ENGINE_TYPE(SimpleLoadingJamProtection);

namespace {
constexpr const char* kGameplayStarted = "flowEvent_gameplayStarted";
}

void SimpleLoadingJamProtection::OnEnable() {
  common::Messenger<>::AddListener(kGameplayStarted, this, &SimpleLoadingJamProtection::OnGameplayStarted);
}

void SimpleLoadingJamProtection::OnDisable() {
  common::Messenger<>::RemoveListener(kGameplayStarted, this, &SimpleLoadingJamProtection::OnGameplayStarted);
}

void SimpleLoadingJamProtection::OnGameplayStarted() {
  LoadingIndicatorController::Instance()->HideSimpleLoading();
  // The loading popup is already hidden by now, so a missing popup creator skips only the mode
  // choice popup.
  if (!PopupCreator::hasInstance()) return;
  PopupCreator* creator = PopupCreator::Instance();
  creator->HideGralPopup(creator->PopupMap().ChooseMode());
}

}  // namespace orvane::gralmok
