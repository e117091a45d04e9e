#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/labels/InGameLabelReusable.hpp"
#include "orvane/common/labels/InGameLabelType.hpp"

namespace orvane::common {

// Shows floating labels at characters: at once (ShowLabel), or one after
// another through a queue with a pause after each (QueueLabel). Each label
// is hidden and given back to the factory after its display time; a label
// destroyed with its target before then is simply forgotten.
class InGameLabelController : public SingletonBehaviour<InGameLabelController> {
 public:
  InGameLabelController() = default;
  InGameLabelController(const InGameLabelController& o) : SingletonBehaviour(o) {}
  InGameLabelController& operator=(const InGameLabelController&) { return *this; }

  // `time` of 0 or less shows the label for the length of its clip.
  void ShowLabel(std::string_view text, InGameLabelType type, engine::Transform* target, float time);
  // Shown at once while the queue is idle, else `delay` seconds after the
  // label queued before it.
  void QueueLabel(std::string_view text, InGameLabelType type, engine::Transform* target, float delay,
                  float time);
  void HideLabel(InGameLabelReusable* label);

  // Labels counting down to their hiding now.
  std::size_t ShownCount() const { return shownCount_; }
  bool IsQueueRunning() const { return isQueueRunning_; }

  void OnCreate() override;

 private:
  struct QueuedLabel {
    std::string text;
    InGameLabelType type = InGameLabelType::DamageSelf;
    float time = -1.0f;
    engine::Ref<engine::Transform> target;
    float delay = 0.0f;
  };
  engine::Routine HandleLabelQueue();
  engine::Routine AutoHideLabel(engine::Ref<InGameLabelReusable> label, std::uint32_t generation,
                                float duration);

  std::deque<QueuedLabel> labelQueue_;
  engine::Routine queueRoutine_;
  bool isQueueRunning_ = false;
  std::size_t shownCount_ = 0;

  ENGINE_FIELDS(InGameLabelController)
};

}  // namespace orvane::common
