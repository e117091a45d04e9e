#pragma once
#include "orvane/common/core/Seam.hpp"
#include "orvane/common/result/CloudErrorSource.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::gralmok {

// The scene moves the cloud error handler asks of the game flow, which
// installs itself in the world.
class IErrorSceneFlow : public common::Seam<IErrorSceneFlow> {
 public:
  virtual ~IErrorSceneFlow() = default;

  // Moves the player to the error-handling scene unless it is loading or
  // loaded; once loaded, hands the source and a copy of the result (null when
  // none) to GralCloudErrorHandler::onErrorHandlingSceneLoaded.
  virtual void LoadErrorHandlingScene(cloud::CloudErrorSource source, const cloud::CloudResult* result) = 0;
  virtual void LoadMenuScene() = 0;
};

}  // namespace orvane::gralmok
