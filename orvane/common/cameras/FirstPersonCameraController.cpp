/*
 * Adapts the base camera to positive z: the far offset lies ahead of the pivot, so the comparisons
 * of distances are turned round and the smaller one wins.
 */
#include "orvane/common/cameras/FirstPersonCameraController.hpp"

#include <algorithm>

namespace orvane::common {

ENGINE_TYPE(FirstPersonCameraController);

void FirstPersonCameraController::OnCreate() {
  zoomStrength = 0.0f;
  CameraController::OnCreate();
}

void FirstPersonCameraController::PlaceCamera() {
  // Set before the base looks for obstacles, so its casts use the present maxZoomDistance.
  farOffset_ = glm::vec3(0.0f, 0.0f, 1.0f) * maxZoomDistance;
  CameraController::PlaceCamera();
}

float FirstPersonCameraController::ZoomToDistance(float zoom) const {
  if (nearOffset_.z == farOffset_.z) return nearOffset_.z;
  return nearOffset_.z + (farOffset_.z - nearOffset_.z) * zoom;
}

void FirstPersonCameraController::ComputeCameraPosition() {
  // Zoom distance 6 with an obstacle at 4 puts the camera at 4.
  effectiveDistance_ = std::min(zoomDistance_, obstacleDistance_);
  desiredLocalPosition_ = {0.0f, 0.0f, effectiveDistance_};
}

void FirstPersonCameraController::OnObstacleHit(const engine::ColliderHit& hit) {
  const float old = obstacleDistance_;
  obstacleDistance_ = ForwardDistanceTo(hit);
  if (!(obstacleDistance_ < zoomDistance_ || obstacleDistance_ < ZoomToDistance(zoomStrength))) return;
  if (obstacleDistance_ < old) JumpCamera();
}

void FirstPersonCameraController::Rotate(glm::vec2 delta) { CameraController::Rotate({delta.x, -delta.y}); }

}  // namespace orvane::common
