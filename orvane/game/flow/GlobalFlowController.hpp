#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/flow/ILoadingScreen.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {

// Moves the game between its scenes.
class GlobalFlowController : public common::SingletonBehaviour<GlobalFlowController>,
                             public network::IGameplaySceneLoader {
 public:
  GlobalFlowController() = default;
  GlobalFlowController(const GlobalFlowController& o)
      : SingletonBehaviour(o), gameplayScene(o.gameplayScene) {}
  GlobalFlowController& operator=(const GlobalFlowController& o) {
    gameplayScene = o.gameplayScene;
    return *this;
  }

  // Loads the gameplay scene in place of the current ones, at the end of the frame.
  void LoadGameplayScene() override;

  // The loading screen the flow shows and hides; null until one is handed
  // over, or once it is gone. `screen` must also be an ILoadingScreen.
  ILoadingScreen* LoadingScreen() const;
  void SetLoadingScreen(engine::Component* screen);
  bool loadingScreenAssigned = false;

  std::string gameplayScene = "Arena";

  ENGINE_FIELDS(GlobalFlowController, gameplayScene)

 private:
  engine::Ref<engine::Component> loadingScreen_;
};

}  // namespace orvane::gralmok
