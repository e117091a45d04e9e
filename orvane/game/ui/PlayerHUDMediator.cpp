/*
 * Feeds the local player's heads-up display from two sources that come and go separately: the
 * character registered in CharacterCaches, and the experience and level model behind Rpg().
 * Subscribe attaches to both and draws the first state; after that, an event leads to a Refresh
 * method, which reads the current values again instead of using the event's arguments. BindPlayer
 * and UnbindPlayer change character_ and health_ together, so the health handlers stay with the
 * bound character.
 */
#include "orvane/game/ui/PlayerHUDMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/network/TeamLeaderCheck.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/game/ui/ExpShortForm.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerHUDMediator);
ENGINE_TYPE(PlayerHUDMediator);

// The save manager has to be available by now, since it is dereferenced without a check.
void PlayerHUDMediator::OnCreate() {
  PlayerSaveManager* manager = PlayerSaveManager::Instance();
  saveManager_ = engine::Ref<PlayerSaveManager>(manager);
  rpgController_ = &manager->GetMainPlayerRPGController();
}

void PlayerHUDMediator::Subscribe() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  // A character registered before this point is bound by hand; later ones arrive through
  // OnMyCacheAdded.
  if (common::CharacterCache* mine = caches->GetPlayerCache()) BindPlayer(mine);
  caches->OnMyCacheAdded.Add(this, &PlayerHUDMediator::BindPlayer);
  caches->OnMyCacheRemoved.Add(this, &PlayerHUDMediator::UnbindPlayer);
  if (PlayerRPGController* rpg = Rpg()) {
    rpg->OnExpChange.Add(this, &PlayerHUDMediator::OnExpChange);
    rpg->OnLevelChange.Add(this, &PlayerHUDMediator::OnLevelChange);
  }
  TeamManager::Instance()->TeamsChanged.Add(this, &PlayerHUDMediator::RefreshTeam);
  TeamLeaderController::Instance()->LeaderChanged.Add(this, &PlayerHUDMediator::OnLeaderChanged);
  // Experience and level read only the model: shown with or without a character.
  if (!character_) {
    // With a character, BindPlayer has already drawn both through RefreshAll.
    RefreshExp();
    RefreshLevel();
  }
}

void PlayerHUDMediator::Unsubscribe() {
  // Must come first: it takes the handlers off the character's health, which the removals below do
  // not cover.
  if (character_) UnbindPlayer(nullptr);
  // Tear-down never makes a singleton again.
  if (common::CharacterCaches::hasInstance()) {
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
    common::CharacterCaches::Instance()->OnMyCacheRemoved.RemoveOwner(this);
  }
  if (PlayerRPGController* rpg = Rpg()) {
    rpg->OnExpChange.RemoveOwner(this);
    rpg->OnLevelChange.RemoveOwner(this);
  }
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  if (TeamLeaderController::hasInstance()) TeamLeaderController::Instance()->LeaderChanged.RemoveOwner(this);
}

// Runs from Subscribe and for each added local character. A null character is accepted: health_
// becomes empty and RefreshHealth then leaves the health bar as it is.
void PlayerHUDMediator::BindPlayer(common::CharacterCache* character) {
  // A new local character replaces the one bound before.
  if (character_ && character_.Get() != character) UnbindPlayer(nullptr);
  character_ = engine::Ref<common::CharacterCache>(character);
  health_ = engine::Ref<common::HealthController>(
      character ? character->GetCachedComponent<common::HealthController>() : nullptr);
  if (common::HealthController* health = health_.Get()) {
    // Binding the same character again skips UnbindPlayer above, so the old handlers are removed
    // here; otherwise one health change would refresh the bar twice.
    health->HealthChanged.RemoveOwner(this);
    health->MaxHealthChanged.RemoveOwner(this);
    health->HealthChanged.Add(this, &PlayerHUDMediator::OnHealthChange);
    health->MaxHealthChanged.Add(this, &PlayerHUDMediator::OnMaxHealthChange);
  }
  RefreshAll();
}

// Drops the handlers while health_ still points at their source, then empties both references. The
// view is not touched, so the last health shown stays until the next bind, while experience and
// level keep updating.
void PlayerHUDMediator::UnbindPlayer(common::CharacterCache*) {
  if (common::HealthController* health = health_.Get()) {
    health->HealthChanged.RemoveOwner(this);
    health->MaxHealthChanged.RemoveOwner(this);
  }
  character_ = engine::Ref<common::CharacterCache>();
  health_ = engine::Ref<common::HealthController>();
}

void PlayerHUDMediator::RefreshAll() {
  PlayerHUDView* view = MediatedComponent();
  if (!view) return;
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const rooms::Player* me = client ? client->LocalPlayer() : nullptr;
  PlayerSetup* setup = Rpg() ? Rpg()->GetPlayerSetup() : nullptr;
  // The room's nickname wins over the one saved in the player's setup; with neither, the text
  // stays as it is.
  if (me)
    view->SetNickname(me->nickname);
  else if (setup)
    view->SetNickname(setup->Name());
  if (setup) view->SetGender(setup->Gender());
  if (PlayerConfig* config = Rpg() ? Rpg()->GetPlayerConfig() : nullptr)
    view->SetAvatar(config->CharacterHead());
  RefreshHealth();
  RefreshExp();
  RefreshLevel();
  RefreshTeam();
  RefreshLeaderMark();
}

void PlayerHUDMediator::RefreshHealth() {
  PlayerHUDView* view = MediatedComponent();
  common::HealthController* health = health_.Get();
  if (!view || !health) return;
  // The maximum goes first because the bar clamps its stored value for good. Going from 100/100 to
  // 120/150, writing 120 first would cut it to 100, and raising the maximum afterwards would not
  // bring it back.
  view->SetMaxHP(health->MaxHealth());
  view->SetCurrentHP(health->CurrentHealth());
}

void PlayerHUDMediator::RefreshExp() {
  PlayerHUDView* view = MediatedComponent();
  PlayerRPGController* rpg = Rpg();
  if (!view || !rpg) return;
  const ExpShortForm shown = ExpShortForm::Of(rpg->ExpPoints(), rpg->ExpForNextLevel());
  view->SetExp(shown.value, shown.max, shown.precision, shown.suffix);
}

void PlayerHUDMediator::RefreshLevel() {
  PlayerHUDView* view = MediatedComponent();
  if (PlayerRPGController* rpg = Rpg(); view && rpg) view->SetLevel(rpg->Level());
}

// Only pvp colours the strip by team. Without a bound character the strip keeps its last colour;
// BindPlayer gets here again through RefreshAll.
void PlayerHUDMediator::RefreshTeam() {
  common::CharacterCache* character = character_.Get();
  PlayerHUDView* view = MediatedComponent();
  if (!character || !view) return;
  switch (GameModeManager::Instance()->gameMode()) {
    case GameMode::pvp:
      view->SetTeam(network::TeamProperty::GetTeam(character));
      break;
    case GameMode::coop:
      view->SetTeam(Team::none);
      break;
    default:
      break;  // the strip keeps the scene's colour
  }
}

// Also runs on a leader change while no character is bound, and then hands the check a null
// pointer.
void PlayerHUDMediator::RefreshLeaderMark() {
  if (PlayerHUDView* view = MediatedComponent())
    view->SetAlpha(TeamLeaderCheck::IsTeamLeader(character_.Get()));
}

}  // namespace orvane::gralmok
