#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

class CameraController;

// Makes the scene's camera follow a handle of the action's target (or the
// target itself when it has no handles). The camera keeps the new target
// after the action; giving the old one back is another command's work.
class ChangeCameraTargetCommand : public Command {
 public:
  // Jump to the new target instead of following it there.
  bool snapToTarget = false;
  HandleType handle = HandleType::None;

 protected:
  // The camera is found once; a camera made later is not seen.
  void OnInitialize() override;
  void OnExecute(const ActionParamsPtr& params) override;

 private:
  engine::Ref<CameraController> cameraController_;

  ENGINE_FIELDS_WITH_BASE(ChangeCameraTargetCommand, Command, snapToTarget, handle)
};

}  // namespace orvane::common
