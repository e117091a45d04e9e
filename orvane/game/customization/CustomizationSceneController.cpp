/*
 * Runs the customisation scene, from storing the player's choices to joining a room. Name, gender
 * and skin go into the main player's setup, reached through the save manager. Play first tries the
 * reconnect query and otherwise opens the mode choice; picking a mode sets it in the mode manager
 * and then starts a random join. Popup actions come back later through references that may have
 * become empty, so each one checks its target before using it.
 */
#include "orvane/game/customization/CustomizationSceneController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"
#include "orvane/game/analytics/RecentQuitCheck.hpp"
#include "orvane/game/customization/NameUpdateController.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/ChooseModePopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "orvane/network/connection/ConnectToRoomController.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "orvane/network/connection/RoomConnector.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomizationSceneController);
ENGINE_TYPE(CustomizationSceneController);

namespace {
constexpr const char* kTag = "flow";

// Asks for the handler only when one exists, and counts both the loading of the error scene and
// the time spent in it.
bool ErrorSceneUnderWay() {
  if (!GralCloudErrorHandler::hasInstance()) return false;
  const GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
  return handler->isLoadingErrorHandlingScene || handler->isInErrorHandlingScene;
}

// Null after logging an error when the main player has no setup; the setters then skip the store,
// so that choice is lost.
PlayerSetup* Setup() {
  PlayerSetup* setup = PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup();
  if (!setup) logging::Error(kTag, "Customisation: the main player has no setup to store the choice in");
  return setup;
}
}  // namespace

void CustomizationSceneController::OnCreate() {
  // GetSceneName and GetScene answer from this copy, so they are of use only after creation.
  scene = engine::Scenes::Of(GetWorld()).SceneOf(GetObject());
  if (engine::ui::Button* button = playButton.Get())
    button->onClick.Add(this, &CustomizationSceneController::OnPlayButtonClicked);
}

void CustomizationSceneController::OnStart() {
  logging::Info(kTag, "CustomizationSceneController started");
  // While the error scene is loading or showing, the splash screen and the gameplay status are
  // left as they are.
  if (ErrorSceneUnderWay()) return;
  GlobalFlowController::Instance()->HideSplashScreen();
  GameplayStatusManager* status = GameplayStatusManager::Instance();
  if (status->CurrentStatus() != GameplayStatus::Inactive) status->SetInactive();
}

gralmok::PlayerRPGController& CustomizationSceneController::PlayerRPGController() const {
  return PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

// Looks on this object before adding a component, so one that is already there is reused; the
// result is then kept for later calls.
gralmok::NameUpdateController* CustomizationSceneController::NameUpdateController() {
  if (!nameUpdateController.Get()) {
    auto* found = GetComponent<gralmok::NameUpdateController>();
    nameUpdateController = found ? found : GetObject().AddComponent<gralmok::NameUpdateController>();
  }
  return nameUpdateController.Get();
}

void CustomizationSceneController::SetPlayerName(const std::string& name) {
  if (PlayerSetup* setup = Setup()) setup->SetName(name);
  // The name is passed on for display even when there was no setup to store it in.
  NameUpdateController()->UpdateName(name);
}

void CustomizationSceneController::SetPlayerGender(int gender) {
  if (PlayerSetup* setup = Setup()) setup->SetGender(gender);
}

void CustomizationSceneController::SetPlayerSkin(const std::string& skin) {
  if (PlayerSetup* setup = Setup()) setup->SetSelectedSkin(skin);
}

void CustomizationSceneController::OnPlayButtonClicked() {
  if (TryShowReconnectQuery()) return;
  ShowChooseModePopup();
}

// Each failed condition returns false, which sends Play on to the mode choice. For example, a
// possible rejoin to a room not known to be gone still gives no query if there was no recent
// purchase or cloud quit.
bool CustomizationSceneController::TryShowReconnectQuery() {
  const network::RoomConnector* connector = network::NetworkFacade::GetRoomConnector();
  if (!connector || !connector->IsReconnectPossible()) return false;
  if (network::ConnectToRoomController::Instance()->RoomDoesNotExistOccured()) return false;
  if (!RecentQuitCheck::WasRecentPurchaseOrCloudQuit()) return false;

  PopupCreator* popups = PopupCreator::Instance();
  auto* query = dynamic_cast<QueryPopup*>(popups->ShowGralPopup(popups->PopupMap().ReconnectAfterIAP()));
  // The cast is null both when no popup came back and when it is of another type; returning false
  // keeps Play working through the mode choice.
  if (!query) {
    logging::Error(kTag, "Customisation: no reconnect query popup; offering the mode choice");
    return false;
  }
  // Set after showing: a query drops its actions when it is shown.
  // The popups outlive the scene: their actions hold this controller by reference.
  engine::Ref<QueryPopup> shown(query);
  engine::Ref<CustomizationSceneController> self(this);
  // OK turns the rejoin down: it opens the mode choice and then closes the query. The two
  // references are checked separately, so the query still closes if this controller is gone.
  query->SetOnOkClickedCustomMethod([self, shown] {
    if (CustomizationSceneController* scene = self.Get()) scene->ShowChooseModePopup();
    if (QueryPopup* q = shown.Get()) q->CloseButtonClicked();
  });
  // No is the answer that rejoins the earlier room. The action needs nothing from this scene, so
  // it captures nothing.
  query->SetOnNoClickedCustomMethod([] { network::ConnectToRoomController::Instance()->TryRejoin(); });
  return true;
}

void CustomizationSceneController::ShowChooseModePopup() {
  PopupCreator* popups = PopupCreator::Instance();
  auto* popup = dynamic_cast<ChooseModePopup*>(popups->ShowGralPopup(popups->PopupMap().ChooseMode()));
  // Without the popup there is no other way on from here; the player stays in the scene and can
  // press Play again.
  if (!popup) {
    logging::Error(kTag, "Customisation: no mode choice popup to show");
    return;
  }
  engine::Ref<CustomizationSceneController> self(this);
  popup->SetupButtonsCallbacks(
      [self] {
        if (CustomizationSceneController* scene = self.Get()) scene->OnHuntingChosen();
      },
      [self] {
        if (CustomizationSceneController* scene = self.Get()) scene->OnArenaChosen();
      });
}

void CustomizationSceneController::OnHuntingChosen() {
  // The mode has to be set before the join, because JoinRandomRoom takes no mode and reads the
  // manager's current one for its log line.
  GameModeManager::Instance()->SetGameMode(GameMode::coop);
  JoinRandomRoom();
}

void CustomizationSceneController::OnArenaChosen() {
  GameModeManager::Instance()->SetGameMode(GameMode::pvp);
  JoinRandomRoom();
}

void CustomizationSceneController::JoinRandomRoom() {
  logging::Info(kTag, "Customisation: joining a random {} room",
                engine::EnumName(GameModeManager::Instance()->gameMode()));
  // The loading popup goes up before the join attempt begins, so it is already requested whatever
  // the attempt does next.
  PopupCreator::Instance()->ShowSimpleLoading();
  network::ConnectToRoomController::Instance()->TryJoinRandomRoom();
}

}  // namespace orvane::gralmok
