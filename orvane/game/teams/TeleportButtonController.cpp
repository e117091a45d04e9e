/*
 * Ties a UI button to the local player's life and to the den of its team. The registry's events
 * set the player link, which then drives both FollowHealth, for whether the button can be pressed,
 * and RefreshDen, for where it leads. A team change runs RefreshDen again. A click hands the
 * stored den transform and the player's object to TeleportController, which does the actual
 * teleport.
 */
#include "orvane/game/teams/TeleportButtonController.hpp"

#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeleportButtonController);
ENGINE_TYPE(TeleportButtonController);

void TeleportButtonController::OnCreate() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  caches->OnMyCacheAdded.Add(this, &TeleportButtonController::OnLocalPlayerCacheAdded);
  caches->OnMyCacheRemoved.Add(this, &TeleportButtonController::OnLocalPlayerCacheRemoved);
  TeamManager::Instance()->TeamsChanged.Add(this, &TeleportButtonController::RefreshDen);
  if (engine::ui::Button* button = teleportButton.Get())
    button->onClick.Add(this, &TeleportButtonController::UseButton);
  // The button may come after the player's character.
  if (common::CharacterCache* player = caches->GetPlayerCache()) OnLocalPlayerCacheAdded(player);
}

void TeleportButtonController::OnDestroy() {
  if (common::CharacterCaches::hasInstance()) {
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
    common::CharacterCaches::Instance()->OnMyCacheRemoved.RemoveOwner(this);
  }
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  if (engine::ui::Button* button = teleportButton.Get()) button->onClick.RemoveOwner(this);
  FollowHealth(nullptr);
}

void TeleportButtonController::OnLocalPlayerCacheAdded(common::CharacterCache* character) {
  // Set before the calls below, because FollowHealth reads it to tell a character without health
  // from no character at all, and RefreshDen takes the team from it.
  playerCache_ = character;
  FollowHealth(character ? character->GetCachedComponent<common::HealthController>() : nullptr);
  RefreshDen();
}

void TeleportButtonController::OnLocalPlayerCacheRemoved(common::CharacterCache* character) {
  // A late removal of a character that has already been replaced must not clear the link to the
  // new one.
  if (character != playerCache_.Get()) return;
  // Cleared before FollowHealth so that its branch for a character without health does not enable
  // the button. The button keeps its last look, but UseButton does nothing without a player.
  playerCache_ = nullptr;
  FollowHealth(nullptr);
}

void TeleportButtonController::FollowHealth(common::HealthController* health) {
  // The old health lets go first; otherwise the death of a former character would still switch the
  // button.
  if (common::HealthController* old = playerHealth_.Get()) {
    old->Died.RemoveOwner(this);
    old->Revived.RemoveOwner(this);
  }
  playerHealth_ = health;
  if (health) {
    health->Died.Add(this, &TeleportButtonController::OnLifeChanged);
    health->Revived.Add(this, &TeleportButtonController::OnLifeChanged);
    // Died and Revived report only changes, so the present state is applied once by hand: a player
    // that is already dead gets a disabled button straight away.
    OnLifeChanged(health);
  } else if (playerCache_.Get()) {
    // A character without health never dies.
    SetInteractable(true);
  }
}

void TeleportButtonController::OnLifeChanged(common::HealthController* health) {
  SetInteractable(health && health->IsAlive());
}

void TeleportButtonController::SetInteractable(bool interactable) {
  if (engine::ui::Button* button = teleportButton.Get()) button->interactable = interactable;
}

void TeleportButtonController::RefreshDen() {
  common::CharacterCache* player = playerCache_.Get();
  if (!player) return;
  const Team team = network::TeamProperty::GetTeam(player);
  TeamSpawnController* den = denSpawnController_.Get();
  // The scene is searched only when the den link reads as none or belongs to another team, so a
  // TeamsChanged that leaves the player's team alone costs one comparison.
  if (!den || den->GetTeam() != team) FindDen(team);
}

void TeleportButtonController::FindDen(Team team) {
  std::vector<TeamSpawnController*> spawners;
  engine::FindAll(spawners);
  for (TeamSpawnController* spawner : spawners) {
    if (spawner->GetTeam() != team) continue;
    denSpawnController_ = spawner;
    SpawnController* spawnController = spawner->GetSpawnController();
    // The first spawner of the team wins. If it has no SpawnController the transform is null, and
    // Teleport then runs its action without a source.
    denTransform_ = spawnController ? &spawnController->GetTransform() : nullptr;
    return;
  }
}

void TeleportButtonController::UseButton() {
  common::CharacterCache* player = playerCache_.Get();
  if (!player) return;
  TeleportController::Instance()->Teleport(TeleportDestinationType::Den, denTransform_.Get(),
                                           &player->GetObject());
}

}  // namespace orvane::gralmok
