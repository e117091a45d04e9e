/*
 * Follows portal openings announced by the mediated TeamPortalController, but hooks into skills
 * and health only while the local player is the one opening. OnOpeningStarted fills the watched
 * links and keeps the callback ids, and StopWatching uses them to unhook when the opening is
 * interrupted or completed, or on Unsubscribe. Skill use, health loss and the player's removal do
 * not clear that state themselves: they ask the controller to interrupt, and
 * PortalOpeningInterrupted is what leads back to StopWatching.
 */
#include "orvane/game/teams/TeamPortalMediator.hpp"

#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamPortalMediator);

void TeamPortalMediator::Subscribe() {
  if (TeamPortalController* portals = MediatedComponent()) {
    portals->PortalOpeningStarted.Add(this, &TeamPortalMediator::OnOpeningStarted);
    portals->PortalOpeningInterrupted.Add(this, &TeamPortalMediator::StopWatching);
    portals->PortalOpeningCompleted.Add(this, &TeamPortalMediator::OnOpeningCompleted);
  }
  common::CharacterCaches::Instance()->OnMyCacheRemoved.Add(this,
                                                            &TeamPortalMediator::OnLocalPlayerCacheRemoved);
}

void TeamPortalMediator::Unsubscribe() {
  if (TeamPortalController* portals = MediatedComponent()) {
    portals->PortalOpeningStarted.RemoveOwner(this);
    portals->PortalOpeningInterrupted.RemoveOwner(this);
    portals->PortalOpeningCompleted.RemoveOwner(this);
  }
  // A scene being torn down gets no new registry.
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheRemoved.RemoveOwner(this);
  // Passing the watched character itself always meets StopWatching's own check; with nothing
  // watched the call returns at once.
  StopWatching(watched_.Get());
}

bool TeamPortalMediator::IsLocalPlayer(const common::CharacterCache* character) {
  // The null test comes first because with no local player a null character would otherwise
  // compare equal to a null player cache.
  return character && character == common::CharacterCaches::Instance()->GetPlayerCache();
}

void TeamPortalMediator::OnOpeningStarted(common::CharacterCache* character) {
  if (!IsLocalPlayer(character)) return;
  // Drops the hooks of an earlier opening first, since the ids stored below would overwrite the
  // old ones and those callbacks could no longer be removed.
  StopWatching(watched_.Get());
  watched_ = character;
  if (auto* skills = character->GetCachedComponent<SkillController>()) {
    watchedSkills_ = skills;
    skillUsedId_ = skills->SkillUsed.Add(this, &TeamPortalMediator::OnSkillUsed);
  }
  if (auto* health = character->GetCachedComponent<common::HealthController>()) {
    watchedHealth_ = health;
    healthChangedId_ = health->HealthChanged.Add(this, &TeamPortalMediator::OnHealthChanged);
  }
  if (auto* target = character->GetCachedComponent<common::ITargetController>()) target->RemoveTarget();
}

void TeamPortalMediator::StopWatching(common::CharacterCache* character) {
  // The controller's events also report other characters' openings; the end of one of those must
  // not unhook the local player.
  if (!character || character != watched_.Get()) return;
  if (SkillController* skills = watchedSkills_.Get()) skills->SkillUsed.Remove(skillUsedId_);
  if (common::HealthController* health = watchedHealth_.Get()) health->HealthChanged.Remove(healthChangedId_);
  watchedSkills_ = nullptr;
  watchedHealth_ = nullptr;
  watched_ = nullptr;
}

void TeamPortalMediator::OnOpeningCompleted(common::CharacterCache* character) {
  const common::CharacterCache* player = common::CharacterCaches::Instance()->GetPlayerCache();
  // A teammate's opening sounds here as well as the player's own. Without a local player there is
  // no team to compare with, so nothing plays.
  if (player && network::TeamProperty::GetTeam(character) == network::TeamProperty::GetTeam(player))
    common::SoundManager::Instance()->playGUISound(common::GUISoundType::AlphaIsCalling);
  StopWatching(character);
}

void TeamPortalMediator::OnSkillUsed(Skill*, const common::ActionParamsPtr&, std::int16_t) {
  if (TeamPortalController* portals = MediatedComponent()) portals->InterruptPortalOpening(watched_.Get());
}

void TeamPortalMediator::OnHealthChanged(common::HealthController* health, float oldValue, float newValue) {
  // Only a drop counts: 80 to 65 interrupts, while 65 to 80 or an unchanged 65 does not.
  if (!(oldValue > newValue) || !health) return;
  if (TeamPortalController* portals = MediatedComponent())
    portals->InterruptPortalOpening(health->GetComponent<common::CharacterCache>());
}

void TeamPortalMediator::OnLocalPlayerCacheRemoved(common::CharacterCache* character) {
  if (TeamPortalController* portals = MediatedComponent()) portals->InterruptPortalOpening(character);
}

}  // namespace orvane::gralmok
