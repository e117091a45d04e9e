#pragma once
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace engine {
class Routine;
}

namespace orvane::gralmok {

// The first scene's loader: adds the scenes of `scenesToBeLoaded` one after
// another next to the first scene, then starts the cloud connection and,
// once the cloud layer reports a successful start, hands over to the menu.
// A failed start is the cloud error handler's; the loader only lets go.
class InitSceneLoader : public engine::Component {
 public:
  void OnStart() override;

  void OnAllScenesLoaded();
  void RegisterCloudStartCallbacks();
  void UnregisterCloudStartCallbacks();
  void OnCloudStartSucceeded();
  void OnCloudStartFailed(const cloud::CloudResult& result);

  int LoadedScenesCount() const { return loadedScenesCount; }
  // Listed scenes that could not be loaded; they count as loaded so that the
  // start goes on with the services that did load.
  int FailedScenesCount() const { return failedScenesCount_; }
  bool WaitsForCloudStart() const { return startSuccessId_ != 0 || startErrorId_ != 0; }

  std::vector<std::string> scenesToBeLoaded;

  ENGINE_FIELDS(InitSceneLoader, scenesToBeLoaded)

 private:
  engine::Routine InitSceneLoading();

  int loadedScenesCount = 0;
  int failedScenesCount_ = 0;
  engine::CallbackId startSuccessId_ = 0;
  engine::CallbackId startErrorId_ = 0;
};

}  // namespace orvane::gralmok
