#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"

namespace orvane::cloud {

// Turns the cloud start's success into the bus event
// "cloudEvent_onCloudStartSuccess" while it is in the scene.
class CloudMessageHelper : public engine::Component {
 public:
  static constexpr const char* kStartSuccessEvent = "cloudEvent_onCloudStartSuccess";

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnStartSuccess();
  engine::CallbackId subscription_ = 0;
};

}  // namespace orvane::cloud
