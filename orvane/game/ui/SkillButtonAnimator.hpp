#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace orvane::gralmok {

// Moves a heads-up element between its start position and a lower one, pulses
// its scale once, and shows or hides its own image. Timing is real time, so
// pauses and the game's time scale do not stretch it.
class SkillButtonAnimator : public engine::Component {
 public:
  static constexpr float kPositionDuration = 0.15f;
  static constexpr float kCallToActionDuration = 0.2f;
  static constexpr float kCallToActionScale = 1.3f;

  void OnCreate() override;
  void OnStart() override;

  // A new move replaces a running one and starts from where the element is.
  void AnimateToDefault();
  void AnimateToBottom();
  // Ignored while a pulse runs.
  void AnimateCallToAction();
  void Show();
  void Hide();

  engine::Routine AnimatePositionCor(glm::vec2 target);
  // The peak is the absolute scale `factor` on every axis.
  engine::Routine AnimateCallToActionCor(float factor);

  bool PositionRunning() const { return IsRunning(positionRoutine); }
  bool CallToActionRunning() const { return IsRunning(callToActionRoutine); }
  glm::vec2 DefaultPosition() const { return defaultPosition; }

  float animationDelay = 0.0f;
  bool saveBottomPosition = false;
  glm::vec2 bottomPosition{0.0f};

 private:
  void MoveTo(glm::vec2 target);
  double Now() const;

  glm::vec2 defaultPosition{0.0f};
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Image> image;
  engine::RoutineHandle positionRoutine;
  engine::RoutineHandle callToActionRoutine;

  ENGINE_FIELDS(SkillButtonAnimator, animationDelay, saveBottomPosition, bottomPosition)
};

}  // namespace orvane::gralmok
