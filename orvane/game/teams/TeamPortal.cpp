/*
 * Shows and hides one portal object and keeps isOpen in step with its open and close actions. Open
 * and Close share RunOwnAction and a single hook, the pair running_ and runningId_, so each drops
 * the previous hook before it starts its own action. The two finish handlers ignore an action that
 * is not the one in running_.
 */
#include "orvane/game/teams/TeamPortal.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamPortal);
ENGINE_TYPE(TeamPortal);

void TeamPortal::Open(const glm::vec3& position, const glm::vec3& forward) {
  engine::Transform& t = GetTransform();
  t.SetPosition(position);
  t.LookAt(position + forward);
  GetObject().SetActive(true);
  // A close action may still be running from before; with its hook left in place, its end would
  // hide the portal that was just shown.
  Unhook();
  if (!RunOwnAction(openActionPrefab, &TeamPortal::OnOpenActionFinished)) isOpen = true;
}

void TeamPortal::Open(const engine::Transform& placement) { Open(placement.Position(), placement.Forward()); }

void TeamPortal::Close() {
  // Cleared before the action starts, so nobody can travel to the portal while it is closing.
  isOpen = false;
  Unhook();
  if (!RunOwnAction(closeActionPrefab, &TeamPortal::OnCloseActionFinished)) GetObject().SetActive(false);
}

bool TeamPortal::RunOwnAction(const std::string& path, void (TeamPortal::*finished)(common::Action*)) {
  if (path.empty()) return false;
  common::ActionManager* actions = common::ActionManager::Instance();
  common::Action* actionTemplate = actions->GetTemplate(path);
  if (!actionTemplate) return false;
  const common::ActionRun run = actions->ExecuteAction(
      actionTemplate, common::ActionParamsFactory::CreateActionParams(&GetObject(), &GetObject()), true);
  common::Action* instance = run.Get();
  if (!instance) return false;
  running_ = instance;
  runningId_ = instance->OnCompleted.Add(this, finished);
  return true;
}

void TeamPortal::Unhook() {
  if (common::Action* instance = running_.Get()) instance->OnCompleted.Remove(runningId_);
  running_ = nullptr;
  runningId_ = 0;
}

void TeamPortal::OnOpenActionFinished(common::Action* action) {
  if (!action || running_.Get() != action) return;
  Unhook();
  isOpen = true;
}

void TeamPortal::OnCloseActionFinished(common::Action* action) {
  if (!action || running_.Get() != action) return;
  Unhook();
  GetObject().SetActive(false);
}

}  // namespace orvane::gralmok
