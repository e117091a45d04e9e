#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Routine.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

// Base of the commands that find targets while their action runs. A check
// runs at most refreshRate times a second; in each, the subclass reports what
// it sees, and the run's counts (shared by all target commands of the action)
// decide when an object is found and when it is lost. The base alone reports
// nothing.
class TargetCommand : public Command {
 public:
  TargetCommand() = default;
  TargetCommand(const TargetCommand& o) : Command(o), refreshRate(o.refreshRate) {}
  TargetCommand& operator=(const TargetCommand& o) {
    Command::operator=(o);
    refreshRate = o.refreshRate;
    return *this;
  }

  // Checks per second; 0 means no check ever runs.
  float refreshRate = 10.0f;

  // A destroyed object is lost as null.
  engine::Callbacks<engine::Object*> OnTargetFound;
  engine::Callbacks<engine::Object*> OnTargetLost;

 protected:
  void OnCreate() override;
  void OnInitialize() override;
  void OnExecute(const ActionParamsPtr& params) override;
  void OnStopAndReset() override;

  // The search of one check: ReportTarget for every object seen.
  virtual void FindTargets() {}
  // One sighting in the check in progress. An object reported again in the
  // same check (two of its colliders in one search) counts once. With
  // ignorePrevious an object seen at the last check is counted again; it is
  // found only when its count becomes 1 and lost only when it falls to 0.
  void ReportTarget(engine::Object* target, bool ignorePrevious = false);
  // Closes the check in progress: what was seen before and not now is lost.
  void FinishCheck();

  // Ends the checking of this execution (the reset still comes).
  void StopCheck() {
    if (checkRoutine_.Valid()) StopRoutine(checkRoutine_);
  }

  const ActionParamsPtr& Params() const { return actionParams_; }

 private:
  struct Seen {
    engine::Object* raw = nullptr;  // identity, also once the object is gone
    engine::Ref<engine::Object> ref;
  };
  static bool Contains(const std::vector<Seen>& set, engine::Object* o);
  engine::Routine CheckForTargets();
  // A check is due once more than the period has passed since the last one.
  bool CheckDue() const;

  // Lent from the world's pool while an execution runs and given back at
  // its reset, so a pooled instance starts every run with nothing seen and
  // a steady cast grows no list.
  std::vector<Seen> previousTargets_;
  std::vector<Seen> currentTargets_;
  ActionParamsPtr actionParams_;
  engine::Routine checkRoutine_;
  double lastCheck_ = 0.0;
  double checkInterval_ = 0.0;
  bool checkFinished_ = false;

  ENGINE_FIELDS_WITH_BASE(TargetCommand, Command, refreshRate)
};

}  // namespace orvane::common
