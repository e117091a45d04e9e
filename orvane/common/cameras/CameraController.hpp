#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "engine/render/Camera.hpp"

namespace engine {
struct ColliderHit;
}

namespace orvane::common {

// Makes the scene's render camera follow a target. The controller's own
// transform is the pivot: it follows the target's position and yaw (in the
// physics step by default) and the player's drags turn it. The render camera
// hangs under the pivot at an offset that the zoom picks between a near and a
// far offset, pulled in towards the pivot when an obstacle stands between
// them. Distances along the pivot's forward (z) are signed: this base and
// the third-person camera sit behind the pivot (negative z).
//
// Per frame: one ray up from the pivot in each follow step and at most two
// sphere casts in the placement; nothing is allocated.
class CameraController : public engine::Component {
 public:
  // Disables every other camera controller of the scene and enables this one
  // (which takes the render camera to its own pivot).
  CameraController* Use();
  // The first camera controller switched on in the running scenes (the
  // scene keeps a disabled one per kind of camera it can switch to).
  static CameraController* FindActive();
  void ChangeTarget(engine::Transform* newTarget, bool snap);
  // Rates in degrees per second, x yaw and y pitch; called every frame of a
  // drag. The pivot swings back to the target after RotateEnd().
  virtual void Rotate(glm::vec2 delta);
  virtual void RotateEnd();
  // Zoom units per second while held; the zoom returns to ZoomStrength in
  // the first placement without a call.
  virtual void Zoom(float speed);
  virtual void ZoomToInstant(float zoom);

  float ZoomStrength() const { return zoomStrength; }
  void SetZoomStrength(float zoom);

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnLateFrame() override;

  // Read by tests and tools.
  float CurrentZoom() const { return currentZoom_; }
  float ObstacleDistance() const { return obstacleDistance_; }
  float ZoomDistance() const { return zoomDistance_; }
  glm::vec3 DesiredLocalPosition() const { return desiredLocalPosition_; }
  glm::vec3 ManualRotation() const { return manualRotation_; }
  bool IsRotating() const { return isRotating_; }
  glm::vec3 NearOffset() const { return nearOffset_; }
  glm::vec3 FarOffset() const { return farOffset_; }

  // An editor aid; at run time nothing reads it.
  bool updateInEditor = false;
  bool followPosition = true;
  bool followRotation = true;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Camera> renderCamera;  // the camera tagged "MainCamera" when none is set
  float followSpeed = 8.0f;
  float zoomStrength = 0.5f;
  float zoomSpeed = 2.0f;
  float maxLookUpAngle = 40.0f;
  // Carried for the data; the pitch clamp uses maxLookUpAngle both ways.
  float maxLookDownAngle = 40.0f;
  float maxPositivePitchDifference = 20.0f;
  float maxNegativePitchDifference = 20.0f;
  bool followInPhysicsStep = true;
  engine::LayerSet obstacleLayers;  // bits, or layer names in data
  float obstacleClearance = 0.2f;

 protected:
  virtual void PlaceCamera();
  virtual void FollowPosition();
  virtual void PushOutOfCeiling(const engine::ColliderHit& hit);
  virtual void FollowRotation();
  virtual void CheckObstacles();
  virtual void OnObstacleHit(const engine::ColliderHit& hit);
  virtual void ComputeCameraPosition();
  virtual void RefreshZoomDistance();
  virtual float ZoomToDistance(float zoom) const;
  virtual void MoveCamera(bool instant);
  virtual void OrientCamera();

  void SnapToTarget();
  void ApplyPivotEuler(glm::vec3 euler);
  // The render camera's transform, or null (reported once) without a camera.
  engine::Transform* CameraTransform();
  // The part of (point + normal × clearance − pivot) along the pivot's
  // forward, as a length.
  float ForwardDistanceTo(const engine::ColliderHit& hit) const;
  // Puts the camera at its desired place at once.
  void JumpCamera();
  // The delta time of the step the caller runs in.
  float StepTime() const;

  glm::vec3 nearOffset_{0.0f};
  glm::vec3 farOffset_{0.0f};
  glm::vec3 desiredLocalPosition_{0.0f};
  glm::vec3 followEuler_{0.0f};
  glm::vec3 manualRotation_{0.0f};
  float currentZoom_ = 0.5f;
  float effectiveDistance_ = 0.0f;
  float zoomDistance_ = 0.0f;
  float obstacleDistance_ = 0.0f;
  bool zoomHeld_ = false;
  bool isRotating_ = false;

 private:
  void AttachCamera();
  void Follow();

  bool reportedNoCamera_ = false;

  ENGINE_FIELDS(CameraController, updateInEditor, followPosition, followRotation, target, renderCamera,
                followSpeed, zoomStrength, zoomSpeed, maxLookUpAngle, maxLookDownAngle,
                maxPositivePitchDifference, maxNegativePitchDifference, followInPhysicsStep, obstacleLayers,
                obstacleClearance)
};

}  // namespace orvane::common
