/*
 * Holds the start and end values of one tween and writes the blended result to the element. The
 * direction is fixed in the constructor, the With calls switch channels on, and Apply can then be
 * called repeatedly. The transform and group are kept as plain pointers and must outlive this
 * state.
 */
#include "orvane/game/ui/UITweenState.hpp"

namespace orvane::gralmok {

glm::vec2 SlideDirection(SlideType type) {
  switch (type) {
    case SlideType::SlideUp:
      return {0.0f, 1.0f};
    case SlideType::SlideDown:
      return {0.0f, -1.0f};
    case SlideType::SlideLeft:
      return {-1.0f, 0.0f};
    case SlideType::SlideRight:
      return {1.0f, 0.0f};
  }
  return {0.0f, 0.0f};
}

UITweenState::UITweenState(engine::Transform& target, engine::ui::CanvasGroup* alphaGroup,
                           TweenDirection direction)
    : target_(&target), alphaGroup_(alphaGroup), direction_(direction) {
  if (direction == TweenDirection::Show) {
    state_.startAlpha = 0.0f;
    state_.endAlpha = 1.0f;
  } else {
    // Starting from the current opacity lets a hide interrupt a half-finished show without a jump.
    state_.startAlpha = alphaGroup ? alphaGroup->alpha : 1.0f;
    state_.endAlpha = 0.0f;
  }
}

UITweenState& UITweenState::WithAlpha() {
  state_.fade = true;
  return *this;
}

UITweenState& UITweenState::WithSlide(SlideType type, glm::vec2 rest, float offset) {
  state_.move = true;
  const glm::vec2 displacement = SlideDirection(type) * offset;
  if (direction_ == TweenDirection::Show) {
    // For rest (10, 20), SlideUp and offset 100, a show runs from (10, -80) to (10, 20), and a
    // hide ends at (10, 120).
    state_.startPosition = rest - displacement;
    state_.endPosition = rest;
  } else {
    state_.startPosition = glm::vec2(target_->LocalPosition());
    state_.endPosition = rest + displacement;
  }
  return *this;
}

UITweenState& UITweenState::WithScale(const glm::vec3& rest, float factor) {
  state_.scale = true;
  if (direction_ == TweenDirection::Show) {
    state_.startScale = rest * factor;
    state_.endScale = rest;
  } else {
    // Read when this is called, so it must run before anything else changes the scale the hide
    // should start from.
    state_.startScale = target_->LocalScale();
    state_.endScale = rest * factor;
  }
  return *this;
}

void UITweenState::Apply(float t) const {
  float alpha = alphaGroup_ ? alphaGroup_->alpha : 0.0f;
  glm::vec3 position = target_->LocalPosition();
  glm::vec3 scale = target_->LocalScale();
  common::UIAnimationStep::Apply(state_, t, {alphaGroup_ ? &alpha : nullptr, &position, &scale});
  // Only channels that were switched on are written back, so a pure fade leaves position and scale
  // to whoever else sets them.
  if (alphaGroup_ && state_.fade) alphaGroup_->SetAlpha(alpha);
  if (state_.move) target_->SetLocalPosition(position);
  if (state_.scale) target_->SetLocalScale(scale);
}

}  // namespace orvane::gralmok
