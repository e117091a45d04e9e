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

ILoadingScreen* GlobalFlowController::LoadingScreen() const {
  return dynamic_cast<ILoadingScreen*>(loadingScreen_.Get());
}

void GlobalFlowController::SetLoadingScreen(engine::Component* screen) {
  if (screen && !dynamic_cast<ILoadingScreen*>(screen)) {
    logging::Error("flow", "{} is no loading screen", screen->Name());
    return;
  }
  loadingScreen_ = engine::Ref<engine::Component>(screen);
  loadingScreenAssigned = screen != nullptr;
}

}  // namespace orvane::gralmok
