#pragma once
#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// Starts the cloud connection for the flow controller and logs how it went.
// The hand-over to the menu is the first-scene loader's: it subscribes to
// the wrapper's start outcome itself.
class CloudConnectionLoader : public common::SingletonBehaviour<CloudConnectionLoader> {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  void StartConnection();

 private:
  void OnStartSuccess();
  void OnStartError(const CloudResult& result);

  engine::CallbackId successId_ = 0;
  engine::CallbackId errorId_ = 0;
};

}  // namespace orvane::cloud
