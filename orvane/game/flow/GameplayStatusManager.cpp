/*
 * Checks the current status before each change, so a refused request leaves the field as it was
 * and broadcasts nothing. The new status is stored before a broadcast goes out, so a listener that
 * reads CurrentStatus() already sees the state being announced.
 */
#include "orvane/game/flow/GameplayStatusManager.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameplayStatusManager);
ENGINE_TYPE(GameplayStatusManager);

void GameplayStatusManager::Refuse(const char* requested) const {
  logging::Warn("flow",
                "GameplayStatusManager.Trying to asign incorrect status NEW STATUS: {}, PREVIOUS STATUS:{}",
                requested, engine::EnumName(currentStatus));
}

void GameplayStatusManager::SetLoading() {
  if (currentStatus != GameplayStatus::Inactive) return Refuse("Loading");
  currentStatus = GameplayStatus::Loading;
}

void GameplayStatusManager::SetActive() {
  if (currentStatus != GameplayStatus::Loading) return Refuse("Active");
  currentStatus = GameplayStatus::Active;
  common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
}

void GameplayStatusManager::SetUnloading(QuitReason reason) {
  // Kept because the field is overwritten before the broadcast is decided: Active to Unloading
  // sends the reason, Loading to Unloading stays silent.
  const GameplayStatus previous = currentStatus;
  if (previous != GameplayStatus::Loading && previous != GameplayStatus::Active) return Refuse("Unloading");
  currentStatus = GameplayStatus::Unloading;
  if (previous == GameplayStatus::Active)
    common::Messenger<QuitReason>::Broadcast("flowEvent_gameplayFinished", reason);
}

void GameplayStatusManager::SetInactive() {
  // Inactive is accepted as well as Unloading, so a repeated call passes without a warning.
  if (currentStatus != GameplayStatus::Inactive && currentStatus != GameplayStatus::Unloading)
    return Refuse("Inactive");
  currentStatus = GameplayStatus::Inactive;
}

}  // namespace orvane::gralmok
