#include "orvane/game/ui/GralPopup.hpp"

#include <utility>

#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralPopup);
ENGINE_TYPE(GralPopup);

engine::Callbacks<> GralPopup::Take(engine::Callbacks<>& list) {
  engine::Callbacks<> taken;
  std::swap(taken, list);
  return taken;
}

void GralPopup::ShowPopup() {
  OnCloseClickedCustomMethod.Clear();
  if (isShown) return;
  if (UIAnimator* animator = mainAnimator.Get()) {
    // A show supersedes a hide still running: that hide reports no end.
    animator->hideFinished.RemoveOwner(this);
    animator->Show();
  }
}

void GralPopup::HidePopup() {
  if (!isShown) return;
  UIAnimator* animator = mainAnimator.Get();
  if (animator && animator->IsActiveAndEnabled()) {
    animator->hideFinished.RemoveOwner(this);
    animator->hideFinished.Add(this, &GralPopup::OnAnimatorHideFinished);
    animator->Hide();
    return;
  }
  // An inactive or disabled animator switches its object off without
  // reporting an end; the hide is over now. Without this the manager's
  // clean-up never runs: its handlers pile up and the background stays.
  if (animator) animator->Hide();
  HideAnimationFinished();
}

void GralPopup::OnAnimatorHideFinished() {
  if (UIAnimator* animator = mainAnimator.Get()) animator->hideFinished.RemoveOwner(this);
  HideAnimationFinished();
}

void GralPopup::CloseButtonClicked() {
  engine::Callbacks<> custom = Take(OnCloseClickedCustomMethod);
  OnCloseClicked.Invoke(*this);
  custom.Invoke();
}

void GralPopup::SetAction(std::function<void()>& slot, std::function<void()> action, std::string_view name) {
  logging::Info("ui", "Setting {}: isnull{}", name, action ? "False" : "True");
  slot = std::move(action);
}

void GralPopup::PressOneShot(std::string_view pressed, std::string_view calling, bool closes,
                             std::function<void()> action, const std::function<void()>& clear) {
  const std::string& name = GetObject().Name();
  logging::Info("ui", "OBJ:{}.{}", name, pressed);
  if (!action) {
    CloseButtonClicked();
    return;
  }
  logging::Info("ui", "OBJ:{}.{}", name, calling);
  if (closes) OnCloseClicked.Invoke(*this);
  clear();
  action();
}

void GralPopup::HideAnimationFinished() { OnHideAnimationFinish.Invoke(*this); }

}  // namespace orvane::gralmok
