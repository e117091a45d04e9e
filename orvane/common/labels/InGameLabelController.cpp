/*
 * Shows pooled labels at a target and takes them back when their time is up. ShowLabel gets a
 * label from the factory and starts an AutoHideLabel routine for it, while QueueLabel stores
 * requests that a single HandleLabelQueue routine feeds to ShowLabel one by one. isQueueRunning_
 * tells QueueLabel whether that routine has to be started again.
 */
#include "orvane/common/labels/InGameLabelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(InGameLabelController);
ENGINE_TYPE(InGameLabelController);

void InGameLabelController::OnCreate() { queueRoutine_ = HandleLabelQueue(); }

void InGameLabelController::ShowLabel(std::string_view text, InGameLabelType type, engine::Transform* target,
                                      float time) {
  InGameLabelReusable* label = InGameLabelFactory::Instance()->GetLabel(type);
  if (!label) return;
  engine::Transform& own = label->TransformCache();
  own.SetParent(target, true);
  if (target) own.SetPosition(target->Position());
  label->Show(text);
  const float duration = time > 0.0f ? time : label->Duration();
  ++shownCount_;
  StartRoutine(AutoHideLabel(engine::Ref<InGameLabelReusable>(label), label->Generation(), duration));
}

void InGameLabelController::QueueLabel(std::string_view text, InGameLabelType type, engine::Transform* target,
                                       float delay, float time) {
  // The text is copied because the caller's view may be gone by the time the label is shown.
  labelQueue_.push_back(
      QueuedLabel{std::string(text), type, time, engine::Ref<engine::Transform>(target), delay});
  if (isQueueRunning_) return;
  isQueueRunning_ = true;
  if (!queueRoutine_.Valid()) queueRoutine_ = HandleLabelQueue();
  StartRoutine(queueRoutine_);
}

void InGameLabelController::HideLabel(InGameLabelReusable* label) {
  if (!label) return;
  label->Hide();
  InGameLabelFactory::Instance()->ReleaseLabel(label);
}

engine::Routine InGameLabelController::AutoHideLabel(engine::Ref<InGameLabelReusable> label,
                                                     std::uint32_t generation, float duration) {
  co_await engine::WaitSeconds{duration};
  // Lowered even when the label is gone or reused, since it counts running timers; an early
  // HideLabel does not change it.
  --shownCount_;
  // Gone with its target, or already handed out again: not ours to hide.
  InGameLabelReusable* shown = label.Get();
  if (shown && shown->Generation() == generation) HideLabel(shown);
}

engine::Routine InGameLabelController::HandleLabelQueue() {
  for (;;) {
    if (labelQueue_.empty()) {
      // QueueLabel starts the routine only when it finds this flag false, so it has to be cleared
      // before the routine stops.
      isQueueRunning_ = false;
      // Stopped here, the routine goes on from this point when started again.
      StopRoutine(queueRoutine_);
      co_await engine::WaitFrame{};
      continue;
    }
    QueuedLabel next = std::move(labelQueue_.front());
    labelQueue_.pop_front();
    ShowLabel(next.text, next.type, next.target.Get(), next.time);
    // The pause is the delay of the label just shown: with A at 0.5 and B at 2 queued together, B
    // appears about 0.5 seconds after A. The last label's pause also has to pass before the queue
    // counts as idle.
    co_await engine::WaitSeconds{next.delay};
  }
}

}  // namespace orvane::common
