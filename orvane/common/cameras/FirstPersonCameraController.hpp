#pragma once
#include "orvane/common/cameras/CameraController.hpp"

namespace orvane::common {

// The camera on the pivot, looking ahead: its zoom moves it forward up to
// maxZoomDistance (positive z), and obstacles in front hold it back. It rests
// at zoom 0, on the pivot.
class FirstPersonCameraController : public CameraController {
 public:
  void OnCreate() override;
  void Rotate(glm::vec2 delta) override;

  float maxZoomDistance = 10.0f;

 protected:
  void PlaceCamera() override;
  void OnObstacleHit(const engine::ColliderHit& hit) override;
  void ComputeCameraPosition() override;
  float ZoomToDistance(float zoom) const override;

  ENGINE_FIELDS_WITH_BASE(FirstPersonCameraController, CameraController, maxZoomDistance)
};

}  // namespace orvane::common
