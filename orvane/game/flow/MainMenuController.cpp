/*
 * Runs the menu scene from its creation to the press of the play button. OnCreate records the
 * scene, hides popups and binds the button; OnStart runs the optional init callback and then hides
 * the splash screen; a click moves on to the customization scene.
 */
#include "orvane/game/flow/MainMenuController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MainMenuController);
ENGINE_TYPE(MainMenuController);

void MainMenuController::OnCreate() {
  scene = engine::Scenes::Of(GetWorld()).SceneOf(GetObject());
  // The shop and the waiting popup included: nothing of the last scene stays up.
  if (network::INetworkErrorPopups* popups = common::Seam<network::INetworkErrorPopups>::Current())
    popups->HideAllPopups(true, true);
  if (engine::ui::Button* button = playButton.Get())
    button->onClick.Add(this, &MainMenuController::MoveToCustomization);
}

void MainMenuController::OnStart() {
  // Calling an empty std::function throws, so a menu without a callback has to skip this.
  if (onInitBegin) onInitBegin();
  GlobalFlowController::Instance()->HideSplashScreen();
}

void MainMenuController::MoveToCustomization() {
  GlobalFlowController::Instance()->LoadCustomizationScene(false);
}

}  // namespace orvane::gralmok
