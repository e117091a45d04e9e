#include "orvane/game/ui/UIAnimator.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/application/EaseCurves.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(UIAnimator);
ENGINE_TYPE(UIAnimator);

void UIAnimator::OnCreate() { CaptureRest(); }

void UIAnimator::ShowDelayed(float extraDelay) {
  GetObject().SetActive(true);
  StopAllRoutines();
  StartAnimation(showDuration, showDelay + extraDelay, true);
  if (!showStarted.Empty()) showStarted.Invoke();
}

void UIAnimator::HideDelayed(float extraDelay) {
  if (IsActiveAndEnabled()) {
    StopAllRoutines();
    StartAnimation(hideDuration, hideDelay + extraDelay, false);
  } else {
    GetObject().SetActive(false);
  }
  if (!hideStarted.Empty()) hideStarted.Invoke();
}

float UIAnimator::TotalShowDuration() const {
  float longest = std::max(0.0f, showDuration);
  for (const auto& child : animators)
    if (const UIAnimator* c = child.Get()) longest = std::max(longest, c->TotalShowDuration());
  return longest + showDelay;
}

float UIAnimator::TotalHideDuration() const {
  float longest = std::max(0.0f, hideDuration);
  for (const auto& child : animators)
    if (const UIAnimator* c = child.Get()) longest = std::max(longest, c->TotalHideDuration());
  return longest + hideDelay;
}

void UIAnimator::StartAnimation(float duration, float delay, bool show) {
  ++animations_;
  // Each child waits this animator's whole delay plus its own.
  for (const auto& child : animators) {
    UIAnimator* c = child.Get();
    if (!c || c == this) continue;
    if (!show)
      c->HideDelayed(delay);
    else if (!c->skipOnParentShow)
      c->ShowDelayed(delay);
  }
  CaptureRest();
  UITweenState tween(GetTransform(), AlphaGroup(), show ? TweenDirection::Show : TweenDirection::Hide);
  if (animateAlpha) tween.WithAlpha();
  if (animatePosition)
    tween.WithSlide(show ? positionShowType : positionHideType, restPosition, positionOffset);
  if (animateScale) tween.WithScale(restScale, show ? showScale : hideScale);
  // During the wait a showing element already sits at its start values.
  tween.Apply(0.0f);
  if (GetObject().ActiveInHierarchy()) {
    StartRoutine(Animate(tween, duration, delay, show));
  } else if (show) {
    // Under an inactive parent no routine runs: rather than stay transparent
    // (or displaced) when the parent appears, the panel takes its shown state.
    tween.Apply(1.0f);
  }
}

engine::Routine UIAnimator::Animate(UITweenState tween, float duration, float delay, bool show) {
  co_await engine::WaitSeconds{delay};
  const engine::Time& time = GetWorld().GetTime();
  const double start = time.realtimeSinceStartup;
  // The value applied in a frame is the progress of the frame before; a
  // zero duration lands at the end one frame after the start values.
  float p = 0.0f;
  do {
    tween.Apply(common::EaseCurves::EaseInOutSine(p));
    p = duration > 0.0f ? static_cast<float>((time.realtimeSinceStartup - start) / duration) : 1.0f;
    co_await engine::WaitFrame{};
  } while (p < 1.0f);
  tween.Apply(1.0f);
  // Until the slowest child is done (an extra delay is not in the totals).
  const float tail = (show ? TotalShowDuration() : TotalHideDuration()) - delay - duration;
  co_await engine::WaitSeconds{std::max(0.0f, tail)};
  if (show) co_return;
  const unsigned started = animations_;
  if (!hideFinished.Empty()) hideFinished.Invoke();
  // A handler that showed the panel again keeps it: this hide is over.
  if (animations_ != started) co_return;
  GetObject().SetActive(false);
}

void UIAnimator::CaptureRest() {
  if (restCaptured) return;
  const engine::Transform& t = GetTransform();
  restPosition = glm::vec2(t.LocalPosition());
  restScale = t.LocalScale();
  restCaptured = true;
}

engine::ui::CanvasGroup* UIAnimator::AlphaGroup() {
  if (!alphaGroup_.Get())
    alphaGroup_ = engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
  return alphaGroup_.Get();
}

}  // namespace orvane::gralmok
