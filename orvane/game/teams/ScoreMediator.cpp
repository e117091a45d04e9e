/*
 * Follows the local player's character and turns the points its ExpMediator reports into score.
 * Subscribe hands over a character that already exists and then listens for later ones.
 * OnPointsGained filters by receiver and mode before AddScore writes, through the room's score
 * keeper if there is one, else straight to the player's property.
 */
#include "orvane/game/teams/ScoreMediator.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/fighting/DamageEvent.hpp"
#include "orvane/game/fighting/IKillScores.hpp"
#include "orvane/game/progression/ExpMediator.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreMediator);
ENGINE_TYPE(ScoreMediator);

void ScoreMediator::Subscribe() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  if (common::CharacterCache* local = caches->GetPlayerCache()) OnLocalPlayerCacheAdded(local);
  caches->OnMyCacheAdded.Add(this, &ScoreMediator::OnLocalPlayerCacheAdded);
}

void ScoreMediator::Unsubscribe() {
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
}

void ScoreMediator::OnLocalPlayerCacheAdded(common::CharacterCache* character) {
  // Stored before the null test, so a null character clears the remembered one.
  playerCache_ = engine::Ref<common::CharacterCache>(character);
  if (!character) return;
  if (ExpMediator* exp = character->GetObject().GetComponent<ExpMediator>()) {
    // Enabling again offers the same character again: one subscription only.
    exp->PointsGained.RemoveOwner(this);
    exp->PointsGained.Add(this, &ScoreMediator::OnPointsGained);
  }
}

void ScoreMediator::OnPointsGained(const DamageEvent& record, int points) {
  common::CharacterCache* receiver = record.Receiver();
  // Taking up a new character does not remove the hook on an earlier one; this comparison drops
  // the points that one still reports.
  if (!receiver || receiver != playerCache_.Get()) return;
  network::IGameModeSource* modes = common::Seam<network::IGameModeSource>::Current();
  if (modes && modes->CurrentGameMode() == GameMode::coop) AddScore(points);
}

void ScoreMediator::AddScore(int points) {
  // The room's score keeper writes by check-and-set, so a kill credited by
  // the master client at the same moment is not overwritten.
  if (IKillScores* scores = IKillScores::Current()) {
    scores->AddToLocalScore(points);
    return;
  }
  if (const rooms::RoomClient* client = rooms::RoomClient::Find()) {
    const rooms::Player* local = client->LocalPlayer();
    // Without a score keeper the sum is formed here from the value just read: 30 with 10 points is
    // written as 40.
    network::ScoreProperty::SetScore(local, network::ScoreProperty::GetScore(local) + points);
  }
}

}  // namespace orvane::gralmok
