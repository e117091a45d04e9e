/*
 * Turns two network reports, entering a room and a change of a participant's properties, into one
 * ScoresChanged signal. The signal carries no arguments, so listeners read the scores themselves.
 */
#include "orvane/game/teams/ScoreManager.hpp"

#include "log/Log.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreManager);

void ScoreManager::RaiseScoresChanged() {
  if (!ScoresChanged.Empty()) ScoresChanged.Invoke();
}

void ScoreManager::HandlePlayerPropertiesChanged(const rooms::Player& player,
                                                 const rooms::PropertyTable& changed) {
  const rooms::Value* score = changed.Find(network::ScoreProperty::KEY);
  if (!score) return;
  // A null value passes without a warning and a value of another type is logged, but the signal is
  // raised in both cases.
  if (!score->IsNull() && !score->As<std::int32_t>())
    logging::Warn("teams", "ScoreManager: the score of actor {} is not a 32-bit whole number; it reads as 0",
                  player.actorNumber);
  RaiseScoresChanged();
}

void ScoreManager::OnEnable() {
  network::NetworkCallbacks* callbacks = network::NetworkCallbacks::Instance();
  callbacks->JoinedRoom.Add(this, &ScoreManager::OnJoinedRoom);
  callbacks->PlayerPropertiesChanged.Add(this, &ScoreManager::HandlePlayerPropertiesChanged);
}

void ScoreManager::OnDisable() {
  // Asking hasInstance first avoids going through Instance() when the callbacks are already gone.
  if (!network::NetworkCallbacks::hasInstance()) return;
  network::NetworkCallbacks::Instance()->JoinedRoom.RemoveOwner(this);
  network::NetworkCallbacks::Instance()->PlayerPropertiesChanged.RemoveOwner(this);
}

}  // namespace orvane::gralmok
