/*
 * Takes a reference to the leader controller in OnCreate, before OnEnable needs it, and listens to
 * LeaderChanged while enabled.
 */
#include "orvane/game/teams/TeamLeaderMediator.hpp"

#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamLeaderMediator);

void TeamLeaderMediator::OnCreate() {
  teamLeaderController_ = engine::Ref<TeamLeaderController>(TeamLeaderController::Instance());
}

void TeamLeaderMediator::OnEnable() {
  if (TeamLeaderController* leaders = teamLeaderController_.Get())
    leaders->LeaderChanged.Add(this, &TeamLeaderMediator::OnLeaderChanged);
}

void TeamLeaderMediator::OnDisable() {
  if (TeamLeaderController* leaders = teamLeaderController_.Get()) leaders->LeaderChanged.RemoveOwner(this);
}

void TeamLeaderMediator::OnLeaderChanged(Team, common::CharacterCache* leader) {
  // The null test must come first: a team may have lost its leader, or the leader may have no
  // character on this phone.
  if (leader && leader->IsMe())
    common::SoundManager::Instance()->playGUISound(common::GUISoundType::YouAreAlpha);
}

}  // namespace orvane::gralmok
