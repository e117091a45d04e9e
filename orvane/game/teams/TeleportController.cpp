#include "orvane/game/teams/TeleportController.hpp"

#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeleportController);

void TeleportController::Teleport(TeleportKind kind, engine::Transform* place, engine::Object* character) {
  if (!character) return;
  InterruptTeleport(character);
  common::ActionManager* actions = common::ActionManager::Instance();
  common::Action* actionTemplate = actions->GetTemplate(teleportAction);
  if (!actionTemplate) return;
  const common::ActionRun running = actions->ExecuteAction(
      actionTemplate,
      common::ActionParamsFactory::CreateActionParams(place ? &place->GetObject() : nullptr, character),
      true);
  if (!running) return;
  common::Action* instance = running.Get();
  teleports_[character] =
      Running{running, instance, instance->OnCompleted.Add(this, &TeleportController::OnTeleportCompleted)};
  if (!OnTeleportStarted.Empty()) OnTeleportStarted.Invoke(kind, character);
}

float TeleportController::TeleportDuration(TeleportKind /*kind*/) {
  common::Action* actionTemplate = common::ActionManager::Instance()->GetTemplate(teleportAction);
  return actionTemplate ? actionTemplate->Duration() : 0.0f;
}

bool TeleportController::IsTeleporting(engine::Object* character) const {
  auto it = teleports_.find(character);
  return it != teleports_.end() && it->second.action.Get();
}

void TeleportController::InterruptTeleport(engine::Object* character) {
  auto it = teleports_.find(character);
  if (it == teleports_.end()) return;
  const common::ActionRun run = it->second.action;
  common::Action* running = run.Get();
  const engine::CallbackId completedId = it->second.completedId;
  teleports_.erase(it);
  if (!running) return;
  if (!OnTeleportInterrupted.Empty()) OnTeleportInterrupted.Invoke(character);
  running->OnCompleted.Remove(completedId);
  common::ActionManager::Instance()->StopAction(run);
}

void TeleportController::OnTeleportCompleted(common::Action* action) {
  for (auto it = teleports_.begin(); it != teleports_.end(); ++it)
    if (action && it->second.instance.Get() == action) {
      // The pool runs the same action for others later.
      action->OnCompleted.Remove(it->second.completedId);
      engine::Object* character = const_cast<engine::Object*>(it->first);
      teleports_.erase(it);
      if (!TeleportFinished.Empty()) TeleportFinished.Invoke(character);
      return;
    }
}

}  // namespace orvane::gralmok
