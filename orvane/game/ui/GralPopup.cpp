#include "orvane/game/ui/GralPopup.hpp"

#include <utility>

namespace orvane::gralmok {

ENGINE_COMPONENT(GralPopup);

engine::Callbacks<> GralPopup::Take(engine::Callbacks<>& list) {
  engine::Callbacks<> taken;
  std::swap(taken, list);
  return taken;
}

void GralPopup::ShowPopup() {
  OnCloseClickedCustomMethod.Clear();
  if (isShown) return;
  if (UIAnimator* animator = mainAnimator.Get()) animator->Show();
}

void GralPopup::HidePopup() {
  if (!isShown) return;
  if (UIAnimator* animator = mainAnimator.Get()) animator->Hide();
  // The animator hides at once and reports no end of its hide, and an
  // inactive one would never report one: the hide is over now. Without this
  // the manager's clean-up never runs and its handlers pile up on the popup.
  HideAnimationFinished();
}

void GralPopup::CloseButtonClicked() {
  engine::Callbacks<> custom = Take(OnCloseClickedCustomMethod);
  OnCloseClicked.Invoke(*this);
  custom.Invoke();
}

void GralPopup::HideAnimationFinished() { OnHideAnimationFinish.Invoke(*this); }

}  // namespace orvane::gralmok
