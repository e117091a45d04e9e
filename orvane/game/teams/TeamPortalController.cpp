#include "orvane/game/teams/TeamPortalController.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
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
      auto* character = const_cast<common::CharacterCache*>(it->first);
      openings_.erase(it);
      if (!PortalOpened.Empty()) PortalOpened.Invoke(character);
      return;
    }
}

void TeamPortalController::OpenActualPortal(Team team, const glm::vec3& position, const glm::vec3& direction,
                                            common::CharacterCache* /*opener*/, float elapsed) {
  Portal& portal = PortalOf(team);
  if (portal.open) {
    logging::Warn("teams", "the portal of team {} is open already", static_cast<int>(team));
    return;
  }
  portal.cooldown = createPortalCooldown - elapsed > 0.0f ? createPortalCooldown - elapsed : 0.0f;
  if (!(elapsed < portalDuration)) return;
  portal.open = true;
  portal.position = position;
  portal.direction = direction;
  portal.runningTime = elapsed;
}

bool TeamPortalController::IsPortalOpen(Team team) const { return PortalOf(team).open; }

float TeamPortalController::PortalRunningTime(Team team) const {
  const Portal& portal = PortalOf(team);
  return portal.open ? portal.runningTime : 0.0f;
}

float TeamPortalController::PortalCreationCooldown(Team team) const { return PortalOf(team).cooldown; }

const glm::vec3& TeamPortalController::PortalPosition(Team team) const { return PortalOf(team).position; }

void TeamPortalController::OnFrame() {
  const float dt = GetWorld().GetTime().deltaTime;
  for (Portal& portal : portals_) {
    portal.cooldown = portal.cooldown > dt ? portal.cooldown - dt : 0.0f;
    if (!portal.open) continue;
    portal.runningTime += dt;
    if (portal.runningTime >= portalDuration) portal.open = false;
  }
}

}  // namespace orvane::gralmok
