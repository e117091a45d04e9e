#include "orvane/game/ui/AccountPanelSupport.hpp"

#include "orvane/game/ui/LoadingIndicatorController.hpp"

namespace orvane::gralmok {

cloud::CloudDataWrapper::CloudActions& AccountPanelSupport::CloudActions() {
  return cloud::CloudDataWrapper::Instance()->Actions();
}

void AccountPanelSupport::ShowSimpleLoading() {
  LoadingIndicatorController::Instance()->ShowSimpleLoading("");
}

void AccountPanelSupport::HideSimpleLoading() { LoadingIndicatorController::Instance()->HideSimpleLoading(); }

void AccountPanelSupport::SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
  if (engine::ui::Button* b = button.Get()) b->interactable = on;
}

void AccountPanelSupport::UnbindClicks(const engine::Ref<engine::ui::Button>& button,
                                       const engine::Trackable* owner) {
  if (engine::ui::Button* b = button.Get()) b->onClick.RemoveOwner(owner);
}

}  // namespace orvane::gralmok
