#pragma once
#include "orvane/cloud/result/CloudErrorSource.hpp"
#include "orvane/cloud/result/CloudResult.hpp"
#include "orvane/game/fighting/WorldSeam.hpp"

namespace orvane::gralmok {

// The scene moves the cloud error handler asks of the game flow, which
// installs itself in the world.
class IErrorSceneFlow : public WorldSeam<IErrorSceneFlow> {
 public:
  virtual ~IErrorSceneFlow() = default;

  // Moves the player to the error-handling scene unless it is loading or
  // loaded; once loaded, hands the source and a copy of the result (null when
  // none) to GralCloudErrorHandler::onErrorHandlingSceneLoaded.
  virtual void LoadErrorHandlingScene(cloud::CloudErrorSource source, const cloud::CloudResult* result) = 0;
  virtual void LoadMenuScene() = 0;
};

}  // namespace orvane::gralmok
