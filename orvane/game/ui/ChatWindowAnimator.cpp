/*
 * Moves the window's anchored position with one routine at a time, timed by the real-time clock.
 * OnCreate finds the rectangle, OnStart records its place as the default, and both public
 * movements go through AnimateTo.
 */
#include "orvane/game/ui/ChatWindowAnimator.hpp"

#include <glm/common.hpp>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/application/EaseCurves.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatWindowAnimator);
ENGINE_TYPE(ChatWindowAnimator);

void ChatWindowAnimator::OnCreate() {
  rect_ = GetObject().GetComponent<engine::ui::RectTransform>();
  if (!rect_.Get()) logging::Warn("ui", "ChatWindowAnimator on '{}' has no rectangle to move", Name());
}

void ChatWindowAnimator::OnStart() {
  if (engine::ui::RectTransform* rect = rect_.Get()) defaultPosition = rect->AnchoredPosition();
}

void ChatWindowAnimator::AnimateTo(glm::vec2 target) {
  if (runningAnimation) StopRoutine(runningAnimation);
  runningAnimation = {};
  if (!rect_.Get()) return;
  runningAnimation = StartRoutine(AnimatePositionCor(target));
}

engine::Routine ChatWindowAnimator::AnimatePositionCor(glm::vec2 target) {
  const engine::Time& time = GetWorld().GetTime();
  const double start = time.realtimeSinceStartup + animationDelay;
  const glm::vec2 from = rect_->AnchoredPosition();
  // Negative through the delay: the window waits where it is.
  float t = 0.0f;
  // With a delay of 0.2 s, t is 0.5 at 0.35 s after the call: 0.15 s of movement out of 0.3.
  while (t < 1.0f) {
    // Looked up again each frame, since the rectangle may go while the routine is suspended.
    engine::ui::RectTransform* rect = rect_.Get();
    if (!rect) co_return;
    rect->SetAnchoredPosition(glm::mix(from, target, common::EaseCurves::EaseOutSine(t)));
    t = static_cast<float>((time.realtimeSinceStartup - start) / kMoveSeconds);
    co_await engine::WaitFrame{};
  }
  // The loop ends without drawing t at 1 or above, so the exact target is set here.
  if (engine::ui::RectTransform* rect = rect_.Get()) rect->SetAnchoredPosition(target);
  // Cleared before the callbacks: a listener that starts another movement would otherwise lose its
  // new handle.
  runningAnimation = {};
  onAnimationFinished.Invoke();
}

}  // namespace orvane::gralmok
