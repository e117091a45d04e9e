#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/core/Reusable.hpp"

namespace orvane::common {

class ActionManager;
class Command;

// The effect of a skill, a portal, a death or a spawn: a pooled object whose
// command components run in their component order, each at once or after its
// delay, with targets its target commands find forwarded, and completion
// reported once its longest command has run out.
class Action : public Reusable {
 public:
  Action() = default;
  Action(const Action& o) : Reusable(o), initializeOnStart(o.initializeOnStart) {}
  Action& operator=(const Action& o) {
    initializeOnStart = o.initializeOnStart;
    return *this;
  }

  const std::vector<Command*>& Commands();
  const ActionParamsPtr& Params() const { return actionParams_; }
  // The largest delay + duration of the commands, at least 0.
  float Duration();
  // Every command resets itself when its time is over (true for none).
  bool CompleteUponDurationExpired();

  void Initialize();
  // Starts a run. A run still going on this instance is ended first: its
  // commands are reset and its pending delayed commands and completion are
  // dropped, so they cannot reach into the new run.
  void Execute(const ActionParamsPtr& params, bool flag, bool destroyActionOnComplete = false);
  void StopAndReset();
  // Stops, unhooks its target commands and destroys its object now.
  void Destroy();
  void CollectCommands();

  void OnCreate() override;
  void OnStart() override;

  bool initializeOnStart = true;

  engine::Callbacks<Action*> OnCompleted;
  engine::Callbacks<engine::Object*, Action*> OnTargetFound;
  engine::Callbacks<engine::Object*, Action*> OnTargetLost;

 private:
  friend class ActionManager;
  void HandleTargetFound(engine::Object* o);
  void HandleTargetLost(engine::Object* o);
  void UnhookTargetCommands();
  engine::Routine DelayedExecute(Command* command, bool flag, float seconds);
  engine::Routine ActionCompleted(bool destroyActionOnComplete);

  std::vector<Command*> commands_;
  std::vector<engine::CallbackId> targetHooks_;  // found and lost, per target command
  ActionParamsPtr actionParams_;
  // The manager that handed this instance out takes it back on completion,
  // before any other listener hears of it.
  engine::Ref<ActionManager> manager_;

  ENGINE_FIELDS(Action, initializeOnStart)
};

}  // namespace orvane::common
