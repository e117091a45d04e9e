#pragma once
#include <glm/vec3.hpp>

#include "orvane/common/cameras/CameraController.hpp"

namespace orvane::common {

// The gameplay camera: behind and above the target, between a close offset
// (zoom 1) and a far, high one (zoom 0), looking at the pivot.
class ThirdPersonCameraController : public CameraController {
 public:
  glm::vec3 MinZoomOffset() const { return minZoomOffset; }
  void SetMinZoomOffset(glm::vec3 offset) {
    minZoomOffset = offset;
    nearOffset_ = offset;
  }
  glm::vec3 MaxZoomOffset() const { return maxZoomOffset; }
  void SetMaxZoomOffset(glm::vec3 offset) {
    maxZoomOffset = offset;
    farOffset_ = offset;
  }

  void OnCreate() override;
  void OnFrame() override;

  glm::vec3 minZoomOffset{0.0f, 1.0f, -2.0f};
  glm::vec3 maxZoomOffset{0.0f, 6.0f, -9.0f};

 protected:
  void OrientCamera() override;

  ENGINE_FIELDS_WITH_BASE(ThirdPersonCameraController, CameraController, minZoomOffset, maxZoomOffset)
};

}  // namespace orvane::common
