#include "orvane/game/ui/SkillButtonAnimator.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillButtonAnimator);
ENGINE_TYPE(SkillButtonAnimator);

namespace {

// Rises from 0 to length as t goes from 0 to length, then falls back.
float PingPong(float t, float length) {
  const float period = 2.0f * length;
  const float m = std::fmod(std::max(t, 0.0f), period);
  return length - std::abs(m - length);
}

}  // namespace

void SkillButtonAnimator::OnCreate() {
  rectTransform = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
  image = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
}

void SkillButtonAnimator::OnStart() {
  saveBottomPosition = false;
  if (engine::ui::RectTransform* rect = rectTransform.Get()) defaultPosition = rect->AnchoredPosition();
}

double SkillButtonAnimator::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

void SkillButtonAnimator::AnimateToDefault() { MoveTo(defaultPosition); }
void SkillButtonAnimator::AnimateToBottom() { MoveTo(bottomPosition); }

void SkillButtonAnimator::MoveTo(glm::vec2 target) {
  if (positionRoutine) StopRoutine(positionRoutine);
  positionRoutine = {};
  if (!GetObject().ActiveInHierarchy()) {
    // No routine runs under an inactive parent: the element takes its place.
    if (engine::ui::RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(target);
    return;
  }
  positionRoutine = StartRoutine(AnimatePositionCor(target));
}

void SkillButtonAnimator::AnimateCallToAction() {
  if (IsRunning(callToActionRoutine) || !GetObject().ActiveInHierarchy()) return;
  callToActionRoutine = StartRoutine(AnimateCallToActionCor(kCallToActionScale));
}

void SkillButtonAnimator::Show() {
  if (engine::ui::Image* own = image.Get()) own->SetEnabled(true);
}

void SkillButtonAnimator::Hide() {
  if (engine::ui::Image* own = image.Get()) own->SetEnabled(false);
}

engine::Routine SkillButtonAnimator::AnimatePositionCor(glm::vec2 target) {
  engine::ui::RectTransform* rect = rectTransform.Get();
  if (!rect) co_return;
  const double start = Now() + animationDelay;
  const glm::vec2 from = rect->AnchoredPosition();
  // Each frame shows the progress of its own moment, so the element is at
  // the target in the first frame at or after the end.
  for (;;) {
    const float t = static_cast<float>((Now() - start) / kPositionDuration);
    if (t >= 1.0f) break;
    // Ease-out: a fast start and a gentle arrival; still during the delay.
    const float e = std::sin(std::clamp(t, 0.0f, 1.0f) * 1.57079632679f);
    rect->SetAnchoredPosition(from + (target - from) * e);
    co_await engine::WaitFrame{};
  }
  rect->SetAnchoredPosition(target);
  positionRoutine = {};
}

engine::Routine SkillButtonAnimator::AnimateCallToActionCor(float factor) {
  engine::Transform& transform = GetObject().GetTransform();
  const double start = Now();
  const glm::vec3 from = transform.LocalScale();
  const glm::vec3 peak(factor);
  for (;;) {
    const float t = static_cast<float>((Now() - start) / kCallToActionDuration);
    if (t >= 1.0f) break;
    transform.SetLocalScale(from + (peak - from) * (2.0f * PingPong(t, 0.5f)));
    co_await engine::WaitFrame{};
  }
  transform.SetLocalScale(from);
  callToActionRoutine = {};
}

}  // namespace orvane::gralmok
