#pragma once
#include <cstdint>

#include "engine/core/Ref.hpp"
#include "orvane/common/actions/Action.hpp"

namespace orvane::common {

// One run of an action, as ActionManager::ExecuteAction hands it out. Action
// instances are pooled and come out again at the same address, so a kept
// instance pointer would reach a later caller's run. The handle keeps the
// instance's generation of its run and reads as gone once that run is over
// (stopped, completed, or the instance handed out again).
class ActionRun {
 public:
  ActionRun() = default;
  explicit ActionRun(Action& instance) : instance_(instance), generation_(instance.Generation()) {}

  // The instance while this run goes on, else null.
  Action* Get() const {
    Action* a = instance_.Get();
    return a && a->Generation() == generation_ ? a : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Ref<Action> instance_;
  std::uint32_t generation_ = 0;
};

}  // namespace orvane::common
