/*
 * Turns the end of the sub-scene load into two signals: the status becomes active at once, and a
 * routine broadcasts the end of the loading screen after the delay. The subscription runs from
 * creation to destruction, so disabling the component does not remove it.
 */
#include "orvane/game/flow/GameplayInitializer.hpp"

#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/flow/GameplaySceneManager.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameplayInitializer);
ENGINE_TYPE(GameplayInitializer);
ENGINE_METHOD(GameplayInitializer, WaitForScreenUnlock);

void GameplayInitializer::OnCreate() {
  GameplaySceneManager::Instance()->onScenesLoaded.Add(this, &GameplayInitializer::OnGameplayScenesLoaded);
}

void GameplayInitializer::OnDestroy() {
  if (GameplaySceneManager::hasInstance()) GameplaySceneManager::Instance()->onScenesLoaded.RemoveOwner(this);
}

void GameplayInitializer::OnGameplayScenesLoaded() {
  GameplayStatusManager::Instance()->SetActive();
  // The delay runs in a routine, so the other onScenesLoaded listeners are not held up.
  StartRoutine(WaitForScreenUnlock(kScreenUnlockDelay));
}

engine::Routine GameplayInitializer::WaitForScreenUnlock(float seconds) {
  co_await engine::WaitSeconds{seconds};
  common::Messenger<>::Broadcast("flowEvent_hideLoadingScreen");
}

}  // namespace orvane::gralmok
