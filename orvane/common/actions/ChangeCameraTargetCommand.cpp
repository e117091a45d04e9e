/*
 * Hands a handle of the target character to the camera controller that was found at
 * initialisation, and does nothing when the character, the camera or the handle is missing.
 */
#include "orvane/common/actions/ChangeCameraTargetCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/HandleController.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ChangeCameraTargetCommand);
ENGINE_TYPE(ChangeCameraTargetCommand);

void ChangeCameraTargetCommand::OnInitialize() { cameraController_ = CameraController::FindActive(); }

void ChangeCameraTargetCommand::OnExecute(const ActionParamsPtr& params) {
  CharacterCache* character = params->TargetCache();
  CameraController* camera = cameraController_.Get();
  if (!character || !camera) return;
  // The handle controller is asked directly: None and CastObject go to it
  // as they are.
  auto* handles = character->GetCachedComponent<HandleController>();
  // Only a missing HandleController falls back to the character's transform; a null from an
  // existing one leaves the camera as it is.
  engine::Transform* anchor = handles ? handles->GetHandle(handle) : &character->GetTransform();
  if (!anchor) return;
  camera->ChangeTarget(anchor, snapToTarget);
}

}  // namespace orvane::common
