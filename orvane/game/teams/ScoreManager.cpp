#include "orvane/game/teams/ScoreManager.hpp"

#include "orvane/network/ScoreProperty.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreManager);

void ScoreManager::RaiseScoresChanged() {
  if (!ScoresChanged.Empty()) ScoresChanged.Invoke();
}

void ScoreManager::HandlePlayerPropertiesChanged(const rooms::Player&, const rooms::PropertyTable& changed) {
  if (changed.Contains(network::ScoreProperty::KEY)) RaiseScoresChanged();
}

void ScoreManager::OnEnable() {
  network::NetworkCallbacks* callbacks = network::NetworkCallbacks::Instance();
  callbacks->JoinedRoom.Add(this, &ScoreManager::OnJoinedRoom);
  callbacks->PlayerPropertiesChanged.Add(this, &ScoreManager::HandlePlayerPropertiesChanged);
}

void ScoreManager::OnDisable() {
  if (!network::NetworkCallbacks::hasInstance()) return;
  network::NetworkCallbacks::Instance()->JoinedRoom.RemoveOwner(this);
  network::NetworkCallbacks::Instance()->PlayerPropertiesChanged.RemoveOwner(this);
}

}  // namespace orvane::gralmok
