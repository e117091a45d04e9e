/*
 * Runs a teleport as an action made from a template and keeps one entry per character in
 * runningTeleports_ until it ends. Teleport breaks off the old run, executes the new one, records
 * it and then announces it. From there the entry leaves the map by one of two ways:
 * OnTeleportActionFinished when the action completes, or InterruptTeleport when it is stopped. The
 * controller also installs itself as IDenTeleports, through which den lookups and den teleports
 * reach the same code.
 */
#include "orvane/game/teams/TeleportController.hpp"

#include <vector>

#include "engine/data/Codecs.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeleportController);
ENGINE_TYPE(TeleportController);

namespace {
constexpr const char* kTag = "teams";
}

void TeleportController::OnCreate() { IDenTeleports::Install(this); }

void TeleportController::OnDestroy() {
  // Another instance may have been installed since; only this one's own entry is withdrawn.
  if (IDenTeleports::Current() == this) IDenTeleports::Install(nullptr);
}

common::Action* TeleportController::TemplateFor(TeleportDestinationType type) {
  // Den picks its own path; every other value falls to the alpha action.
  const std::string& path = type == TeleportDestinationType::Den ? denTeleportAction : alphaTeleportAction;
  if (path.empty()) return nullptr;
  return common::ActionManager::Instance()->GetTemplate(path);
}

bool TeleportController::Teleport(TeleportDestinationType type, engine::Transform* destination,
                                  engine::Object* character) {
  if (!character) return false;
  common::Action* actionTemplate = TemplateFor(type);
  if (!actionTemplate) {
    logging::Warn(kTag, "The {} teleport action template has not been set.", engine::EnumName(type));
    return false;
  }
  // Comes after the template check, so a type without an action leaves a running teleport alone,
  // and before the new run, whose entry would otherwise replace the old one under the same key. If
  // the action manager then runs nothing, the old teleport is still gone.
  InterruptTeleport(character);
  const common::ActionRun run = common::ActionManager::Instance()->ExecuteAction(
      actionTemplate,
      common::ActionParamsFactory::CreateActionParams(destination ? &destination->GetObject() : nullptr,
                                                      character),
      true);
  if (!run) {
    logging::Warn(kTag, "The action manager ran no {} teleport.", engine::EnumName(type));
    return false;
  }
  // Recorded before the announcement, so a listener of TeleportStarted can already query or
  // interrupt this teleport.
  TrackTeleport(run, character);
  TeleportStarted.Invoke(type, character);
  return true;
}

void TeleportController::TrackTeleport(const common::ActionRun& run, engine::Object* character) {
  common::Action* instance = run.Get();
  runningTeleports_[character] =
      RunningTeleport{run, engine::Ref<common::Action>(instance),
                      instance->OnCompleted.Add(this, &TeleportController::OnTeleportActionFinished),
                      engine::Ref<engine::Object>(character)};
}

bool TeleportController::IsTeleporting(const engine::Object* character) const {
  auto it = runningTeleports_.find(character);
  // An entry alone is not enough: the run can read as over before its completion callback has
  // removed the entry.
  return it != runningTeleports_.end() && it->second.action;
}

void TeleportController::InterruptTeleport(engine::Object* character) {
  auto it = runningTeleports_.find(character);
  if (it == runningTeleports_.end()) return;
  // A copy, because listeners called below may change the map and leave the iterator or its entry
  // invalid.
  const RunningTeleport running = it->second;
  if (running.action && running.character.Get() == character) {
    // Announced while the action still runs, so listeners see it as it was.
    TeleportInterrupted.Invoke(character);
    it = runningTeleports_.find(character);
  }
  // A listener may have ended this teleport, or started another, meanwhile.
  if (it != runningTeleports_.end() && it->second.finishedId == running.finishedId &&
      it->second.instance.Get() == running.instance.Get())
    runningTeleports_.erase(it);
  if (common::Action* instance = running.action.Get()) {
    // The callback comes off before the stop, so a completion raised by stopping cannot be
    // announced as TeleportFinished.
    instance->OnCompleted.Remove(running.finishedId);
    common::ActionManager::Instance()->StopAction(running.action);
  }
}

void TeleportController::OnTeleportActionFinished(common::Action* instance) {
  // Found by its instance rather than by its "target": a character
  // destroyed meanwhile reads as none there, and its entry must go all the same.
  for (auto it = runningTeleports_.begin(); it != runningTeleports_.end(); ++it) {
    if (it->second.instance.Get() != instance) continue;
    // The instance goes back to a pool, so a callback left on it would fire again at the end of
    // some later, unrelated run.
    instance->OnCompleted.Remove(it->second.finishedId);
    // The character is read before its entry is erased, and the entry is erased before the
    // announcement, so a listener may start the next teleport for the same character without it
    // being wiped here.
    engine::Object* character = it->second.character.Get();
    runningTeleports_.erase(it);
    if (character) TeleportFinished.Invoke(character);
    return;
  }
}

float TeleportController::TeleportDuration(TeleportDestinationType type) {
  common::Action* actionTemplate = TemplateFor(type);
  return actionTemplate ? actionTemplate->Duration() : 0.0f;
}

void TeleportController::CollectDens(std::vector<Den>& out) const {
  // Replaces whatever the caller's list held; spawners without a SpawnController are left out.
  out.clear();
  std::vector<TeamSpawnController*> spawners;
  engine::FindAll(spawners);
  for (TeamSpawnController* spawner : spawners)
    if (SpawnController* den = spawner->GetSpawnController())
      out.push_back(Den{spawner->GetTeam(), engine::Ref<engine::Transform>(&den->GetTransform())});
}

engine::Callbacks<>& TeleportController::DenTeamsChanged() { return TeamManager::Instance()->TeamsChanged; }

bool TeleportController::TeleportToDen(engine::Transform* den, engine::Object* animal) {
  return Teleport(TeleportDestinationType::Den, den, animal);
}

}  // namespace orvane::gralmok
