#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/backend/CloudFeaturesPlug.hpp"

namespace orvane::gralmok {

// Adds one scene next to the open ones when it starts; with
// `waitForCloudPlug` only once the start-time feature request (the scene's
// CloudFeaturesPlug) has finished.
class NextSceneLoader : public engine::Component {
 public:
  void OnStart() override;

  std::string sceneName;
  // Spread over frames (true) or at the end of this frame.
  bool loadSceneAsync = true;
  bool waitForCloudPlug = false;
  // The scene's first CloudFeaturesPlug when not set.
  engine::Ref<cloud::CloudFeaturesPlug> cloudFeaturesPlug;

  ENGINE_FIELDS(NextSceneLoader, sceneName, loadSceneAsync, waitForCloudPlug, cloudFeaturesPlug)

 private:
  void OnCloudPlugFinished();
  void LoadNextScene();
  engine::CallbackId subscription_ = 0;
};

}  // namespace orvane::gralmok
