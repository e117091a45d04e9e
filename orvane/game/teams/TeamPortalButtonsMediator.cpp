/*
 * Drives the two portal buttons from the state of the local player, polling it once a frame. The
 * routine starts with the component but does nothing until the GameplayInitialized message, which
 * also hides both buttons and looks up the player's character. From then on playerCache_ and
 * playerTeam_ are the shared input of both refresh methods: the character comes from
 * CharacterCaches, the team is read again on TeamsChanged.
 */
#include "orvane/game/teams/TeamPortalButtonsMediator.hpp"

#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamPortalButtonsMediator);
ENGINE_TYPE(TeamPortalButtonsMediator);
ENGINE_METHOD(TeamPortalButtonsMediator, UpdateButtons);

namespace {
constexpr const char* kGameplayInitialized = "GameplayInitialized";
}

void TeamPortalButtonsMediator::OnEnable() {
  // The routine is named by a string here and in OnDisable, so renaming the method means changing
  // both strings too.
  StartRoutine("UpdateButtons");
  common::Messenger<>::AddListener(kGameplayInitialized, this,
                                   &TeamPortalButtonsMediator::OnGameplayInitialized);
}

void TeamPortalButtonsMediator::OnDisable() {
  StopRoutine("UpdateButtons");
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  common::Messenger<>::RemoveListener(kGameplayInitialized, this,
                                      &TeamPortalButtonsMediator::OnGameplayInitialized);
}

void TeamPortalButtonsMediator::OnGameplayInitialized() {
  initialized_ = true;
  if (OpenTeamPortalButton* open = openPortalButton.Get()) open->SetState(PortalButtonState::hidden);
  if (UseTeamPortalButton* use = usePortalButton.Get()) use->SetState(UsePortalButtonState::hidden);
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  // The local character may not exist yet when gameplay starts; then a one-time hook on
  // OnMyCacheAdded supplies it. The id check keeps a repeated message from adding a second hook.
  if (common::CharacterCache* player = caches->GetPlayerCache())
    SetPlayer(player);
  else if (!localPlayerAddedId_)
    localPlayerAddedId_ =
        caches->OnMyCacheAdded.Add(this, &TeamPortalButtonsMediator::OnLocalPlayerCacheAdded);
  // Removing first keeps it to one registration when the message arrives more than once.
  TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  TeamManager::Instance()->TeamsChanged.Add(this, &TeamPortalButtonsMediator::RefreshPlayerTeam);
}

void TeamPortalButtonsMediator::OnLocalPlayerCacheAdded(common::CharacterCache* character) {
  common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(localPlayerAddedId_);
  localPlayerAddedId_ = 0;
  SetPlayer(character);
}

void TeamPortalButtonsMediator::SetPlayer(common::CharacterCache* character) {
  if (!character) return;
  playerCache_ = character;
  playerTeam_ = network::TeamProperty::GetTeam(character);
}

void TeamPortalButtonsMediator::RefreshPlayerTeam() {
  if (common::CharacterCache* player = playerCache_.Get())
    playerTeam_ = network::TeamProperty::GetTeam(player);
}

engine::Routine TeamPortalButtonsMediator::UpdateButtons() {
  for (;;) {
    if (initialized_) RefreshButtons();
    co_await engine::WaitFrame{};
  }
}

void TeamPortalButtonsMediator::RefreshButtons() {
  RefreshUseButton();
  RefreshOpenButton();
}

void TeamPortalButtonsMediator::RefreshUseButton() {
  UseTeamPortalButton* use = usePortalButton.Get();
  if (!use) return;
  const bool usable = TeamPortalController::hasInstance() &&
                      TeamPortalController::Instance()->CanUsePortal(playerCache_.Get());
  use->SetState(usable ? UsePortalButtonState::normal : UsePortalButtonState::hidden);
}

void TeamPortalButtonsMediator::RefreshOpenButton() {
  OpenTeamPortalButton* open = openPortalButton.Get();
  if (!open) return;
  common::CharacterCache* player = playerCache_.Get();
  TeamPortalController* portals =
      TeamPortalController::hasInstance() ? TeamPortalController::Instance() : nullptr;
  const bool canOpen = portals && portals->CanOpenPortal(player);
  // Being no leader hides the button, while a leader who is refused for another reason still sees
  // it, disabled.
  if (!TeamLeaderController::Instance()->IsLeader(player, playerTeam_))
    open->SetState(PortalButtonState::hidden);
  else
    open->SetState(canOpen ? PortalButtonState::normal : PortalButtonState::disabled);
  // The fill grows from 0 to 1 as the cooldown runs out: with 30 of 40 seconds left it is 1 -
  // 30/40 = 0.25. The test for a positive cooldown also keeps the division from dividing by zero.
  if (portals && !canOpen && portals->createPortalCooldown > 0.0f)
    open->SetCooldown(1.0f - portals->CooldownLeft(playerTeam_) / portals->createPortalCooldown);
}

}  // namespace orvane::gralmok
