/*
 * Loads the listed scenes one at a time in a routine begun by OnStart, then registers for the
 * cloud layer's start result and opens the connection. Success prepares adverts and purchases
 * before the menu scene is loaded, and either result removes both registrations. The two callback
 * ids also record whether the loader is still waiting.
 */
#include "orvane/game/startup/InitSceneLoader.hpp"

#include <memory>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/game/adverts/InHouseAdsController.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(InitSceneLoader);
ENGINE_TYPE(InitSceneLoader);

namespace {
constexpr const char* kTag = "flow";
}

void InitSceneLoader::OnStart() { StartRoutine(InitSceneLoading()); }

engine::Routine InitSceneLoader::InitSceneLoading() {
  const std::size_t total = scenesToBeLoaded.size();
  for (std::size_t i = 0; i < total; ++i) {
    // A copy, so the name stays valid for the log after the routine has been suspended over
    // several frames.
    const std::string name = scenesToBeLoaded[i];
    std::shared_ptr<engine::SceneLoad> load =
        engine::Scenes::Of(GetWorld()).LoadAsync(name, engine::LoadMode::Additive);
    while (!load->IsDone()) co_await engine::WaitEndOfFrame{};
    if (load->Failed()) {
      ++failedScenesCount_;
      logging::Error(kTag, "InitSceneLoader: the listed scene \"{}\" could not be loaded ({} of {} failed)",
                     name, failedScenesCount_, total);
    }
    ++loadedScenesCount;
    if (loadedScenesCount == static_cast<int>(total)) OnAllScenesLoaded();
  }
}

void InitSceneLoader::OnAllScenesLoaded() {
  // Registering comes first, so a result reported during the connection call is not missed.
  RegisterCloudStartCallbacks();
  GlobalFlowController::Instance()->InitializeCloudConnection();
}

void InitSceneLoader::RegisterCloudStartCallbacks() {
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  // Id 0 means not registered, so a repeated call adds no second callback.
  if (startSuccessId_ == 0)
    startSuccessId_ = actions.OnStartSuccess.Add(this, &InitSceneLoader::OnCloudStartSucceeded);
  if (startErrorId_ == 0)
    startErrorId_ = actions.OnStartError.Add(this, &InitSceneLoader::OnCloudStartFailed);
}

void InitSceneLoader::UnregisterCloudStartCallbacks() {
  // When the wrapper is already gone there is nothing to remove from, and only the ids are
  // cleared.
  if (!cloud::CloudDataWrapper::hasInstance()) {
    startSuccessId_ = startErrorId_ = 0;
    return;
  }
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.Remove(startSuccessId_);
  actions.OnStartError.Remove(startErrorId_);
  startSuccessId_ = startErrorId_ = 0;
}

void InitSceneLoader::OnCloudStartSucceeded() {
  InHouseAdsController::Instance()->ReadConfig();
  common::IAPWrapper::Instance()->Initialize();
  // Letting go here keeps a later successful start from loading the menu a second time.
  UnregisterCloudStartCallbacks();
  GlobalFlowController::Instance()->LoadMenuScene();
}

void InitSceneLoader::OnCloudStartFailed(const cloud::CloudResult&) { UnregisterCloudStartCallbacks(); }

}  // namespace orvane::gralmok
