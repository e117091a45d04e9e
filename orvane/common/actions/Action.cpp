#include "orvane/common/actions/Action.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/actions/TargetCommand.hpp"

namespace orvane::common {

ENGINE_COMPONENT(Action);
ENGINE_TYPE(Action);

void Action::OnCreate() {
  Reusable::OnCreate();
  CollectCommands();
  // A run's starter listens for its end and what it finds: a pooled
  // instance's first run then adds its listeners without allocating.
  OnCompleted.Reserve(1);
  OnTargetFound.Reserve(1);
  OnTargetLost.Reserve(1);
}

void Action::OnStart() {
  if (initializeOnStart) Initialize();
}

const std::vector<Command*>& Action::Commands() {
  if (commands_.empty()) CollectCommands();
  return commands_;
}

float Action::Duration() {
  float longest = 0.0f;
  for (Command* c : Commands()) longest = std::max(longest, c->delay + c->Duration());
  return longest;
}

bool Action::CompleteUponDurationExpired() {
  for (Command* c : commands_)
    if (!c->resetUponDurationExpired) return false;
  return true;
}

void Action::Initialize() {
  for (Command* c : Commands()) c->Initialize();
}

void Action::Execute(const ActionParamsPtr& params, bool flag, bool destroyActionOnComplete) {
  StopAllRoutines();
  StopAndReset();
  actionParams_ = params;
  for (Command* c : Commands()) {
    if (c->delay > 0.0f)
      StartRoutine(DelayedExecute(c, flag, c->delay));
    else
      c->Execute(params, flag);
  }
  if (CompleteUponDurationExpired()) StartRoutine(ActionCompleted(destroyActionOnComplete));
}

void Action::StopAndReset() {
  for (Command* c : Commands()) c->StopAndReset();
  // A stopped instance waits in its pool: it must not keep the context,
  // which goes back to whoever lends it once no run holds it.
  actionParams_.reset();
}

void Action::Destroy() {
  StopAndReset();
  UnhookTargetCommands();
  engine::DestroyImmediate(&GetObject());
}

void Action::UnhookTargetCommands() {
  std::size_t hook = 0;
  for (Command* c : commands_) {
    auto* t = dynamic_cast<TargetCommand*>(c);
    if (!t || hook + 1 >= targetHooks_.size()) continue;
    t->OnTargetFound.Remove(targetHooks_[hook]);
    t->OnTargetLost.Remove(targetHooks_[hook + 1]);
    hook += 2;
  }
  targetHooks_.clear();
}

void Action::CollectCommands() {
  UnhookTargetCommands();
  GetObject().GetComponents<Command>(commands_);
  for (Command* c : commands_) {
    auto* t = dynamic_cast<TargetCommand*>(c);
    if (!t) continue;
    targetHooks_.push_back(t->OnTargetFound.Add(this, &Action::HandleTargetFound));
    targetHooks_.push_back(t->OnTargetLost.Add(this, &Action::HandleTargetLost));
  }
}

void Action::HandleTargetFound(engine::Object* o) { OnTargetFound.Invoke(o, this); }
void Action::HandleTargetLost(engine::Object* o) { OnTargetLost.Invoke(o, this); }

engine::Routine Action::DelayedExecute(Command* command, bool flag, float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Stopped meanwhile (by a pool kind that leaves it active): no run is left.
  if (actionParams_) command->Execute(actionParams_, flag);
}

engine::Routine Action::ActionCompleted(bool destroyActionOnComplete) {
  co_await engine::WaitSeconds{Duration()};
  if (ActionManager* manager = manager_.Get()) manager->StopInstance(this);
  OnCompleted.Invoke(this);
  if (destroyActionOnComplete) {
    Destroy();
    co_return;
  }
  co_await engine::WaitFrame{};
}

}  // namespace orvane::common
