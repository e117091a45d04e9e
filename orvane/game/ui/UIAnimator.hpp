#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "orvane/game/ui/UITweenState.hpp"

namespace orvane::gralmok {

// Shows and hides a panel (its object) with a short tween of its opacity,
// position and scale, driving its child animators along. The object is
// switched on when a show starts and off when a hide ends. The panel carries
// a rectangle and a canvas group: a hide starts from the group's opacity.
class UIAnimator : public engine::Component {
 public:
  void OnCreate() override;

  void Show() { ShowDelayed(0.0f); }
  void Hide() { HideDelayed(0.0f); }
  // Waits showDelay plus `extraDelay` before the tween. Always restarts from
  // the show's start values, also in the middle of a show or hide.
  void ShowDelayed(float extraDelay);
  // An inactive or disabled animator just switches its object off: no tween,
  // no hideFinished.
  void HideDelayed(float extraDelay);
  bool IsShown() const { return GetObject().ActiveSelf(); }

  // Own delay plus the longest of its own and every child's total.
  float TotalShowDuration() const;
  float TotalHideDuration() const;

  // A parent's cascaded show leaves this one alone; its hide still reaches it.
  bool skipOnParentShow = false;

  float showDuration = 0.15f;
  float showDelay = 0.0f;
  float hideDuration = 0.15f;
  float hideDelay = 0.0f;
  bool animateAlpha = true;
  bool animatePosition = false;
  SlideType positionShowType = SlideType::SlideUp;
  SlideType positionHideType = SlideType::SlideUp;
  float positionOffset = 100.0f;
  bool animateScale = false;
  float showScale = 1.0f;
  float hideScale = 1.0f;
  std::vector<engine::Ref<UIAnimator>> animators;

  engine::Callbacks<> showStarted;
  engine::Callbacks<> hideStarted;
  // An animated hide ran to its end; the object is switched off right after.
  engine::Callbacks<> hideFinished;

 private:
  // Cascades to the children, builds the tween and puts the element at its
  // start values at once, then starts the timed part.
  void StartAnimation(float duration, float delay, bool show);
  engine::Routine Animate(UITweenState tween, float duration, float delay, bool show);
  void CaptureRest();
  engine::ui::CanvasGroup* AlphaGroup();

  glm::vec2 restPosition{0.0f};
  glm::vec3 restScale{1.0f};
  bool restCaptured = false;
  // Counts the animations started, so a hide can tell it was superseded.
  unsigned animations_ = 0;
  engine::Ref<engine::ui::CanvasGroup> alphaGroup_;

  ENGINE_FIELDS(UIAnimator, showDuration, showDelay, hideDuration, hideDelay, animateAlpha, animatePosition,
                positionShowType, positionHideType, positionOffset, animateScale, showScale, hideScale,
                animators)
};

}  // namespace orvane::gralmok
