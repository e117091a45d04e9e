#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "orvane/common/application/UIAnimationStep.hpp"

namespace orvane::gralmok {

// Where a slide moves an element (x to the right, y up).
enum class SlideType { SlideUp = 0, SlideDown = 1, SlideLeft = 2, SlideRight = 3 };
ENGINE_ENUM(SlideType, SlideUp, SlideDown, SlideLeft, SlideRight)

enum class TweenDirection { Show, Hide };

// The unit direction of a slide; (0, 0) for a value outside the enumeration.
glm::vec2 SlideDirection(SlideType type);

// One show or hide of an element: which of opacity, position and scale move,
// and between which values. Built for each animation and applied each frame
// by the routine that owns it, on the element's own transform and group.
class UITweenState {
 public:
  // A show fades from 0 to 1; a hide from the group's opacity now to 0.
  UITweenState(engine::Transform& target, engine::ui::CanvasGroup* alphaGroup, TweenDirection direction);

  UITweenState& WithAlpha();
  // A show slides in from rest - offset * direction to rest; a hide from
  // where the element is now to rest + offset * direction.
  UITweenState& WithSlide(SlideType type, glm::vec2 rest, float offset);
  // A show grows from rest * factor to rest; a hide from the scale now to
  // rest * factor.
  UITweenState& WithScale(const glm::vec3& rest, float factor);

  // t clamped to 0..1. A missing group leaves the opacity alone.
  void Apply(float t) const;

  const common::UIAnimationState& State() const { return state_; }

 private:
  engine::Transform* target_;
  engine::ui::CanvasGroup* alphaGroup_;
  TweenDirection direction_;
  common::UIAnimationState state_;
};

}  // namespace orvane::gralmok
