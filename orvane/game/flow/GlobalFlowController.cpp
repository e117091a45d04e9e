#include "orvane/game/flow/GlobalFlowController.hpp"

#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/Seam.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GlobalFlowController);

namespace {
[[maybe_unused]] const bool kProvided = network::Seam<network::IGameplaySceneLoader>::Provide(
    []() -> network::IGameplaySceneLoader* { return GlobalFlowController::Instance(); });
}

void GlobalFlowController::LoadGameplayScene() {
  logging::Info("flow", "Loading the gameplay scene {}", gameplayScene);
  engine::Scenes::Of(GetWorld()).Load(gameplayScene);
}

}  // namespace orvane::gralmok
