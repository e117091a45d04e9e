#include "orvane/game/teams/TeamPortalController.hpp"

#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamPortalController);

void TeamPortalController::OpenPortalAction(common::CharacterCache* character) {
  if (!character) return;
  common::ActionManager* actions = common::ActionManager::Instance();
  common::Action* actionTemplate = actions->GetTemplate(portalOpeningAction);
  if (!actionTemplate) return;
  const common::ActionRun running = actions->ExecuteAction(
      actionTemplate, common::ActionParamsFactory::CreateActionParams(&GetObject(), &character->GetObject()),
      true);
  if (!running) return;
  openings_[character] =
      Running{running, running.Get()->OnCompleted.Add(this, &TeamPortalController::OnOpeningCompleted)};
  if (!OnPortalOpeningStarted.Empty()) OnPortalOpeningStarted.Invoke(character);
}

bool TeamPortalController::IsOpening(common::CharacterCache* character) const {
  auto it = openings_.find(character);
  return it != openings_.end() && it->second.action.Get();
}

void TeamPortalController::InterruptPortalOpening(common::CharacterCache* character) {
  auto it = openings_.find(character);
  if (it == openings_.end()) return;
  const common::ActionRun run = it->second.action;
  common::Action* running = run.Get();
  const engine::CallbackId completedId = it->second.completedId;
  openings_.erase(it);
  if (!running) return;
  running->OnCompleted.Remove(completedId);
  common::ActionManager::Instance()->StopAction(run);
  if (!OnPortalOpeningInterrupted.Empty()) OnPortalOpeningInterrupted.Invoke(character);
}

void TeamPortalController::OnOpeningCompleted(common::Action* action) {
  for (auto it = openings_.begin(); it != openings_.end(); ++it)
    if (it->second.action.Get() == action) {
      // The pool runs the same action for others later.
      action->OnCompleted.Remove(it->second.completedId);
      openings_.erase(it);
      return;
    }
}

}  // namespace orvane::gralmok
