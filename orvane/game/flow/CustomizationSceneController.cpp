/*
 * Ends the gameplay state on entering the customisation scene and turns a press of the play button
 * into a coop room join. OnCreate wires the button and takes the scene handle that the header's
 * getters return; OnStart then touches the flow and status singletons. An unset button is skipped,
 * and the scene still starts.
 */
#include "orvane/game/flow/CustomizationSceneController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/network/connection/ConnectToRoomController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomizationSceneController);

void CustomizationSceneController::OnCreate() {
  scene = engine::Scenes::Of(GetWorld()).SceneOf(GetObject());
  if (engine::ui::Button* button = playButton.Get())
    button->onClick.Add(this, &CustomizationSceneController::Play);
}

void CustomizationSceneController::OnStart() {
  GlobalFlowController::Instance()->HideSplashScreen();
  GameplayStatusManager* status = GameplayStatusManager::Instance();
  if (status->CurrentStatus() != GameplayStatus::Inactive) status->SetInactive();
}

void CustomizationSceneController::Play() {
  logging::Info("flow", "Customisation: joining a coop room");
  // The mode is stored before the join starts, so a join that reads the current mode finds coop.
  GameModeManager::Instance()->SetGameMode(GameMode::coop);
  network::ConnectToRoomController::Instance()->TryJoinRandomRoom();
}

}  // namespace orvane::gralmok
