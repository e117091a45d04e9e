/*
 * Supplies one team's members to the base class, which sorts and displays them, and rebuilds the
 * tab on team and leader events besides those the base class subscribes to.
 */
#include "orvane/game/ui/ScoreboardPvPTabMediator.hpp"

#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreboardPvPTabMediator);
ENGINE_TYPE(ScoreboardPvPTabMediator);

std::vector<const rooms::Player*> ScoreboardPvPTabMediator::GetTabPlayers() {
  if (!TeamManager::hasInstance()) return {};
  for (const auto& [listed, members] : TeamManager::Instance()->Teams())
    if (listed == team) return members;
  return {};
}

void ScoreboardPvPTabMediator::OnEnable() {
  RebuildScoreboard();
  SubscribePlayersAndScores();
  // The handler is the base class's own method, so the owner is passed as the base type to match
  // it.
  TeamManager::Instance()->TeamsChanged.Add(static_cast<ScoreboardTabMediator*>(this),
                                            &ScoreboardTabMediator::RebuildScoreboard);
  TeamLeaderController::Instance()->LeaderChanged.Add(this, &ScoreboardPvPTabMediator::OnLeaderChanged);
}

void ScoreboardPvPTabMediator::OnDisable() {
  UnsubscribePlayersAndScores();
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  if (TeamLeaderController::hasInstance()) TeamLeaderController::Instance()->LeaderChanged.RemoveOwner(this);
}

}  // namespace orvane::gralmok
