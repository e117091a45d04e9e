#include "orvane/common/cameras/ThirdPersonCameraController.hpp"

#include "engine/core/Transform.hpp"

namespace orvane::common {

ENGINE_TYPE(ThirdPersonCameraController);

void ThirdPersonCameraController::OnCreate() {
  CameraController::OnCreate();
  nearOffset_ = minZoomOffset;
  farOffset_ = maxZoomOffset;
}

void ThirdPersonCameraController::OnFrame() {
  // A far offset nearer the pivot than the close one is corrected in the data
  // itself, so every zoom then gives the close distance.
  if (minZoomOffset.z < maxZoomOffset.z) maxZoomOffset.z = minZoomOffset.z;
  nearOffset_ = minZoomOffset;
  farOffset_ = maxZoomOffset;
  CameraController::OnFrame();
}

void ThirdPersonCameraController::OrientCamera() {
  engine::Transform* cam = CameraTransform();
  if (!cam) return;
  const glm::vec3 pivot = GetTransform().Position();
  // In front of the pivot it faces away from it rather than turning back.
  if (cam->LocalPosition().z > 0.0f)
    cam->LookAt(2.0f * cam->Position() - pivot);
  else
    cam->LookAt(pivot);
}

}  // namespace orvane::common
