#include "orvane/game/ui/PopupCreator.hpp"

#include "orvane/game/ui/NetworkErrorPopupController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PopupCreator);

void PopupCreator::HideAllPopups(bool alsoLoading, bool alsoShop) {
  if (NetworkErrorPopupController::hasInstance()) NetworkErrorPopupController::Instance()->Hide();
  if (alsoLoading) loadingShown_ = false;
  if (alsoShop) shopShown_ = false;
}

}  // namespace orvane::gralmok
