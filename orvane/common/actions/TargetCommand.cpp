#include "orvane/common/actions/TargetCommand.hpp"

#include <limits>

#include "engine/core/World.hpp"
#include "orvane/common/core/VectorPool.hpp"

namespace orvane::common {

ENGINE_COMPONENT(TargetCommand);
ENGINE_TYPE(TargetCommand);

void TargetCommand::OnCreate() {
  Command::OnCreate();
  // The two lists a run borrows, with room for a few targets each.
  constexpr std::size_t kUsualTargets = 8;
  VectorPool<Seen>::Current().Reserve(2, kUsualTargets);
}

void TargetCommand::OnInitialize() { checkRoutine_ = CheckForTargets(); }

void TargetCommand::OnExecute(const ActionParamsPtr& params) {
  // Executed again before its reset, it goes on with the lists it holds.
  if (!actionParams_) {
    auto& lists = VectorPool<Seen>::Current();
    lists.Lend(previousTargets_);
    lists.Lend(currentTargets_);
  }
  actionParams_ = params;
  if (checkRoutine_.Valid()) StartRoutine(checkRoutine_);
}

void TargetCommand::OnStopAndReset() {
  if (checkRoutine_.Valid()) StopRoutine(checkRoutine_);
  currentTargets_.clear();
  if (actionParams_) FinishCheck();
  auto& lists = VectorPool<Seen>::Current();
  lists.GiveBack(previousTargets_);
  lists.GiveBack(currentTargets_);
  actionParams_.reset();
}

bool TargetCommand::Contains(const std::vector<Seen>& set, engine::Object* o) {
  for (const Seen& s : set)
    if (s.raw == o) return true;
  return false;
}

void TargetCommand::ReportTarget(engine::Object* target, bool ignorePrevious) {
  if (!target || !actionParams_) return;
  if (Contains(currentTargets_, target)) return;
  currentTargets_.push_back(Seen{target, engine::Ref<engine::Object>(target)});
  if (!ignorePrevious && Contains(previousTargets_, target)) return;
  // With ignorePrevious every check counts it again while leaving takes one
  // count off: such a target is found once and then stays counted.
  if (actionParams_->IncreaseTargetCount(target) == 1) OnTargetFound.Invoke(target);
}

void TargetCommand::FinishCheck() {
  for (const Seen& s : previousTargets_) {
    if (Contains(currentTargets_, s.raw)) continue;
    if (actionParams_ && actionParams_->DecreaseTargetCount(s.raw) == 0) OnTargetLost.Invoke(s.ref.Get());
  }
  previousTargets_.swap(currentTargets_);
  currentTargets_.clear();
  checkFinished_ = true;
}

bool TargetCommand::CheckDue() const { return GetWorld().GetTime().time > lastCheck_ + checkInterval_; }

engine::Routine TargetCommand::CheckForTargets() {
  // The period is taken once, when this routine first runs; a run started
  // again goes on from the check before.
  lastCheck_ = 0.0;
  checkInterval_ =
      refreshRate > 0.0f ? 1.0 / static_cast<double>(refreshRate) : std::numeric_limits<double>::infinity();
  for (;;) {
    checkFinished_ = false;
    if (CheckDue()) {
      const double now = GetWorld().GetTime().time;
      FindTargets();
      if (!checkFinished_) FinishCheck();
      lastCheck_ = now;
    }
    // Looked at every frame in the order of the routines that wait a frame,
    // so checks run in the same frames and order as if this routine woke
    // each frame; it only resumes in frames with a check due.
    co_await engine::WaitFrameUntil::Of<&TargetCommand::CheckDue>(this);
  }
}

}  // namespace orvane::common
