#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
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

  std::string gameplayScene = "Arena";

  ENGINE_FIELDS(GlobalFlowController, gameplayScene)
};

}  // namespace orvane::gralmok
