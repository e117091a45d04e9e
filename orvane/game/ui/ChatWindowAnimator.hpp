#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/RectTransform.hpp"

namespace orvane::gralmok {

// Slides the chat window between the place it has when it starts and a lower
// place set in the scene: after `animationDelay`, 0.3 s of real time easing
// out, whatever the game's time scale. A new movement replaces the running
// one and starts from wherever the window is.
class ChatWindowAnimator : public engine::Component {
 public:
  static constexpr float kMoveSeconds = 0.3f;

  ChatWindowAnimator() = default;
  ChatWindowAnimator(const ChatWindowAnimator& o)
      : Component(o), animationDelay(o.animationDelay), bottomPosition(o.bottomPosition) {}
  ChatWindowAnimator& operator=(const ChatWindowAnimator&) = delete;

  void OnCreate() override;
  void OnStart() override;

  void AnimateToDefault() { AnimateTo(defaultPosition); }
  void AnimateToBottom() { AnimateTo(bottomPosition); }
  bool IsAnimating() const { return IsRunning(runningAnimation); }

  engine::Routine AnimatePositionCor(glm::vec2 target);

  float animationDelay = 0.0f;
  glm::vec2 bottomPosition{0.0f};
  glm::vec2 defaultPosition{0.0f};
  // Raised when a movement reaches its target; not for one cut short.
  engine::Callbacks<> onAnimationFinished;

 private:
  void AnimateTo(glm::vec2 target);

  engine::Ref<engine::ui::RectTransform> rect_;
  engine::RoutineHandle runningAnimation;

  ENGINE_FIELDS(ChatWindowAnimator, animationDelay, bottomPosition)
};

}  // namespace orvane::gralmok
