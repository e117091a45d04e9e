#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Scene.hpp"
#include "engine/data/SceneLoad.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudErrorSource.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/config/QuitReason.hpp"
#include "orvane/game/flow/IErrorSceneFlow.hpp"
#include "orvane/game/flow/ILoadingScreen.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace engine {
class Routine;
}

namespace orvane::gralmok {

// Moves the game between its four top-level scenes (menu, customisation,
// gameplay, error handling). Every move is a single-mode load behind the
// loading screen or the simple loading popup, finished by a handler on the
// engine's scene-loaded notification that tests the loaded scene's name and
// detaches itself. It also keeps why the last game ended and is the one way
// to the loading screen, also through "flowEvent_showLoadingScreen" (bool)
// and "flowEvent_hideLoadingScreen".
class GlobalFlowController : public common::SingletonBehaviour<GlobalFlowController>,
                             public network::IGameplaySceneLoader,
                             public IErrorSceneFlow {
 public:
  GlobalFlowController() = default;
  GlobalFlowController(const GlobalFlowController& o)
      : SingletonBehaviour(o),
        gameplayScene(o.gameplayScene),
        menuScene(o.menuScene),
        customizationScene(o.customizationScene),
        errorHandling(o.errorHandling) {}
  GlobalFlowController& operator=(const GlobalFlowController& o) {
    gameplayScene = o.gameplayScene;
    menuScene = o.menuScene;
    customizationScene = o.customizationScene;
    errorHandling = o.errorHandling;
    return *this;
  }

  void OnCreate() override;
  void OnDestroy() override;

  // Starts the cloud layer (online, or offline when it is switched off).
  void InitializeCloudConnection();
  void LoadMenuScene() override;
  // The menu behind the simple loading popup, then the account popup on its
  // first panel (IAccountPopupOpener) once the menu has loaded.
  void LoadMenuSceneWithAccount();
  // From the menu (false: behind the simple loading popup) or on a return
  // from gameplay (true: behind the loading screen). Refused while the
  // error-handling scene is being loaded or shown.
  void LoadCustomizationScene(bool showLoadingScreen);
  // The return from gameplay for that reason; `Pause` loads nothing.
  void LoadCustomizationScene(QuitReason reason);
  void LoadGameplayScene() override;
  // Ignored while the error-handling scene is being loaded or shown, so the
  // first error's source and result reach the cloud error handler.
  void LoadErrorHandlingScene(cloud::CloudErrorSource source, const cloud::CloudResult* result) override;
  // Once the room has been left: records the reason and goes back to
  // customisation, or to error handling after a cloud error.
  void HandleLeaveGameplay(QuitReason reason, const cloud::CloudResult* cloudError = nullptr);

  QuitReason LastReasonQuit() const { return lastReasonQuit; }

  void ShowSplashScreen(bool showLoadingText);
  void HideSplashScreen();
  void ShowLoadingTransparent();
  void HideLoading();

  // The loading screen the flow uses: the one handed over while it lives,
  // else the first found among the open objects (kept from then on); null,
  // logged once, when there is none. `screen` must also be an ILoadingScreen.
  ILoadingScreen* LoadingScreen();
  void SetLoadingScreen(engine::Component* screen);
  bool loadingScreenAssigned = false;

  // Single-mode load of `sceneName`, checked once at the end of every frame;
  // `done` runs once when it has finished (failed or not).
  engine::Routine SceneLoadWithCallback(std::string sceneName, std::function<void(engine::SceneLoad&)> done);

  std::string gameplayScene = "Gameplay";
  std::string menuScene = "Menu";
  std::string customizationScene = "Customization";
  std::string errorHandling = "ErrorHandling";

  // Raised with `LastReasonQuit` when customisation has loaded after a game.
  engine::Callbacks<QuitReason> customisationLoaded;

  // Which scene-loaded handlers are waiting (for tests and the session summary).
  bool WaitsForQuietCustomization() const { return quietHandler_ != 0; }
  bool WaitsForCustomisationAfterGame() const { return customisationHandler_ != 0; }
  bool WaitsForCustomisationAfterDisconnect() const { return afterDisconnectHandler_ != 0; }
  bool WaitsForErrorHandling() const { return errorHandlingHandler_ != 0; }
  bool WaitsForMenuWithAccount() const { return menuWithAccountHandler_ != 0; }

  ENGINE_FIELDS(GlobalFlowController, gameplayScene, menuScene, customizationScene, errorHandling)

 private:
  void OnCustomizationSceneLoadedQuiet(engine::Scene scene, engine::LoadMode mode);
  void OnMenuSceneLoadedWithAccount(engine::Scene scene, engine::LoadMode mode);
  void OnCustomisationSceneLoaded(engine::Scene scene, engine::LoadMode mode);
  void OnCustomizationSceneLoadedAfterDisconnect(engine::Scene scene, engine::LoadMode mode);
  void InitializeErrorHandling(engine::Scene scene, engine::LoadMode mode);
  void RecordReasonInHistory(QuitReason reason);
  bool ErrorSceneUnderWay() const;
  void Load(const std::string& scene);
  // Attaching a handler that is already attached keeps the one attachment.
  void Attach(engine::CallbackId& slot,
              void (GlobalFlowController::*handler)(engine::Scene, engine::LoadMode));
  void Detach(engine::CallbackId& slot);

  cloud::CloudErrorSource pendingErrorSource = cloud::CloudErrorSource::Start;
  std::optional<cloud::CloudResult> pendingErrorResult;
  QuitReason lastReasonQuit = QuitReason::Pause;
  engine::Ref<engine::Component> loadingScreen_;
  bool missingScreenLogged_ = false;
  engine::CallbackId quietHandler_ = 0;
  engine::CallbackId menuWithAccountHandler_ = 0;
  engine::CallbackId customisationHandler_ = 0;
  engine::CallbackId afterDisconnectHandler_ = 0;
  engine::CallbackId errorHandlingHandler_ = 0;
};

}  // namespace orvane::gralmok
