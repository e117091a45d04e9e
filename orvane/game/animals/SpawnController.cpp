/*
 * Runs one action when a player spawns and another while a registered player stays inside the
 * trigger sphere. Registering subscribes to the player's death, which starts a delayed Spawn.
 * Trigger events keep stayActions_, one entry per character inside, so that the stay action starts
 * once and is stopped on leaving. Characters are held by weak references, and entries whose
 * character is gone are cleared at the next trigger event.
 */
#include "orvane/game/animals/SpawnController.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SpawnController);
ENGINE_TYPE(SpawnController);

void SpawnController::OnCreate() {
  if (auto* sphere = GetComponent<engine::SphereCollider>()) {
    sphere->SetTrigger(true);
    sphere->SetRadius(triggerRadius);
  }
}

bool SpawnController::IsRegistered(const common::CharacterCache* character) const {
  return std::any_of(registeredPlayers_.begin(), registeredPlayers_.end(),
                     [character](const Registered& r) { return r.character.Get() == character; });
}

// False for null or a character already registered, which keeps each death from being heard twice.
// A character without a HealthController is registered all the same, but its death starts no
// respawn here.
bool SpawnController::RegisterPlayer(common::CharacterCache* character) {
  if (!character || IsRegistered(character)) return false;
  Registered entry;
  entry.character = character;
  if (auto* health = character->GetCachedComponent<common::HealthController>()) {
    entry.health = health;
    entry.diedId = health->Died.Add(this, &SpawnController::OnPlayerDied);
  }
  registeredPlayers_.push_back(std::move(entry));
  return true;
}

bool SpawnController::UnregisterPlayer(common::CharacterCache* character) {
  auto it = std::find_if(registeredPlayers_.begin(), registeredPlayers_.end(),
                         [character](const Registered& r) { return r.character.Get() == character; });
  // The null test matters because an entry whose character is gone also yields null and would
  // match a null argument.
  if (!character || it == registeredPlayers_.end()) return false;
  if (common::HealthController* health = it->health.Get()) health->Died.Remove(it->diedId);
  registeredPlayers_.erase(it);
  return true;
}

// Returns an empty run when the path is empty or names no template. The character must not be
// null.
common::ActionRun SpawnController::RunAction(const std::string& path, common::CharacterCache* character) {
  if (path.empty()) return {};
  common::ActionManager* actions = common::ActionManager::Instance();
  common::Action* action = actions->GetTemplate(path);
  if (!action) return {};
  return actions->ExecuteAction(
      action, common::ActionParamsFactory::CreateActionParams(&GetObject(), &character->GetObject()));
}

void SpawnController::Spawn(common::CharacterCache* character) {
  if (!character) return;
  if (!IsRegistered(character)) RegisterPlayer(character);
  RunAction(spawnAction, character);
}

// The subscription stays in place, so each later death starts a respawn again. A health controller
// that no entry holds is ignored.
void SpawnController::OnPlayerDied(common::HealthController* health) {
  for (const Registered& r : registeredPlayers_)
    if (r.health.Get() == health) {
      StartRoutine(SpawnAfter(respawnDelay, r.character));
      return;
    }
}

engine::Routine SpawnController::SpawnAfter(float delay, engine::Ref<common::CharacterCache> character) {
  co_await engine::WaitSeconds{delay};
  // The character may be gone after the wait; Spawn then gets null and does nothing.
  Spawn(character.Get());
}

common::CharacterCache* SpawnController::CharacterOf(engine::Collider& collider) {
  return collider.GetObject().GetComponent<common::CharacterCache>();
}

void SpawnController::ForgetDeparted() {
  // Goes backwards so that an erase shifts only entries already visited.
  for (std::size_t i = stayActions_.size(); i-- > 0;) {
    if (stayActions_[i].character.Get()) continue;
    // Copied before the erase destroys the entry, as the run is still needed to stop the action.
    const common::ActionRun run = stayActions_[i].run;
    stayActions_.erase(stayActions_.begin() + static_cast<std::ptrdiff_t>(i));
    // The singleton is tested first because Instance() is dereferenced to stop the run.
    if (run && common::ActionManager::hasInstance()) common::ActionManager::Instance()->StopAction(run);
  }
}

void SpawnController::OnTriggerStay(engine::Collider& other) {
  ForgetDeparted();
  common::CharacterCache* character = CharacterOf(other);
  if (!character || !IsRegistered(character)) return;
  // Once per stay, even after the action has ended by itself.
  if (std::any_of(stayActions_.begin(), stayActions_.end(),
                  [character](const Staying& s) { return s.character.Get() == character; }))
    return;
  // The entry is added even when no action ran, so an empty or unknown path is not looked up again
  // on each stay event.
  stayActions_.push_back({character, RunAction(stayAction, character)});
}

// Does not ask whether the character is registered, so a player unregistered while inside still
// has the stay action stopped on leaving.
void SpawnController::OnTriggerExit(engine::Collider& other) {
  ForgetDeparted();
  common::CharacterCache* character = CharacterOf(other);
  if (!character) return;
  auto it = std::find_if(stayActions_.begin(), stayActions_.end(),
                         [character](const Staying& s) { return s.character.Get() == character; });
  if (it == stayActions_.end()) return;
  // An empty run marks a stay for which no action was started, so there is nothing to stop.
  if (it->run) common::ActionManager::Instance()->StopAction(it->run);
  stayActions_.erase(it);
}

}  // namespace orvane::gralmok
