/*
 * Forwards show and hide requests to PopupCreator, and drops them while it has no instance.
 */
#include "orvane/game/ui/LoadingIndicatorController.hpp"

#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/SimpleLoadingPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoadingIndicatorController);
ENGINE_TYPE(LoadingIndicatorController);

void LoadingIndicatorController::ShowSimpleLoading(std::string_view text) {
  if (!PopupCreator::hasInstance()) return;
  GralPopup* popup = PopupCreator::Instance()->ShowSimpleLoading();
  // The cast gives null for a null popup or one of another type; the text is then dropped.
  if (auto* loading = dynamic_cast<SimpleLoadingPopup*>(popup)) loading->fillParameters(text);
}

void LoadingIndicatorController::HideSimpleLoading() {
  if (!PopupCreator::hasInstance()) return;
  PopupCreator::Instance()->HideSimpleLoading();
}

}  // namespace orvane::gralmok
