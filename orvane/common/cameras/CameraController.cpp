/*
 * Eases a pivot toward a target and places the render camera under it. Follow first moves and
 * turns the pivot, in the physics step or in the frame; PlaceCamera then looks for obstacles,
 * settles the zoom and glides the camera to its place. The placement steps share zoomDistance_ and
 * obstacleDistance_, signed positions along the pivot's forward, and both must be up to date
 * before ComputeCameraPosition chooses between them. Derived cameras override single steps and
 * keep this order.
 */
#include "orvane/common/cameras/CameraController.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/physics/Physics.hpp"
#include "log/Log.hpp"

namespace orvane::common {

ENGINE_TYPE(CameraController);
namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// Extra reach of the ceiling ray beyond the clearance.
constexpr float kCeilingReach = 0.5f;
constexpr float kCeilingSkin = 0.02f;
}  // namespace

void CameraController::OnCreate() {
  if (!renderCamera)
    if (engine::Object* o = GetWorld().Objects().FindWithTag(engine::Camera::kMainCameraTag))
      renderCamera = o->GetComponent<engine::Camera>();
}

void CameraController::OnEnable() {
  AttachCamera();
  SnapToTarget();
}

void CameraController::OnFrame() {
  if (!followInPhysicsStep) Follow();
}

void CameraController::OnFixedStep() {
  if (followInPhysicsStep) Follow();
}

void CameraController::OnLateFrame() { PlaceCamera(); }

void CameraController::Follow() {
  FollowPosition();
  FollowRotation();
}

float CameraController::StepTime() const {
  const engine::Time& t = GetWorld().GetTime();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}

engine::Transform* CameraController::CameraTransform() {
  if (engine::Camera* c = renderCamera.Get()) return &c->GetTransform();
  if (!reportedNoCamera_) {
    reportedNoCamera_ = true;
    logging::Error("camera", "camera controller on '{}' has no render camera", Name());
  }
  return nullptr;
}

void CameraController::AttachCamera() {
  if (engine::Transform* cam = CameraTransform()) cam->SetParent(&GetTransform(), true);
  currentZoom_ = zoomStrength;
  RefreshZoomDistance();
  // Starts at the far end, so an obstacle from an earlier use cannot hold the camera in.
  obstacleDistance_ = farOffset_.z;
  ComputeCameraPosition();
  OrientCamera();
  ZoomToInstant(zoomStrength);
  MoveCamera(true);
}

// Takes the target's whole rotation, while FollowRotation follows only its yaw.
void CameraController::SnapToTarget() {
  if (engine::Transform* t = target.Get())
    GetTransform().SetPositionAndRotation(t->Position(), t->Rotation());
}

void CameraController::ChangeTarget(engine::Transform* newTarget, bool snap) {
  target = newTarget;
  if (snap) SnapToTarget();
}

CameraController* CameraController::FindActive() {
  std::vector<CameraController*> all;
  engine::FindAll<CameraController>(all);
  for (CameraController* c : all)
    if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

CameraController* CameraController::Use() {
  std::vector<CameraController*> all;
  engine::FindAll<CameraController>(all);
  for (CameraController* c : all)
    if (c != this) c->SetEnabled(false);
  SetEnabled(true);
  return this;
}

void CameraController::SetZoomStrength(float zoom) { zoomStrength = std::clamp(zoom, 0.0f, 1.0f); }

// Closes a share of the gap in each step: 16% at speed 8 and 0.02 s. The ceiling check runs even
// with followPosition off.
void CameraController::FollowPosition() {
  engine::Transform* t = target.Get();
  if (!t) return;
  engine::Transform& pivot = GetTransform();
  if (followPosition)
    pivot.SetPosition(engine::vec::Lerp(pivot.Position(), t->Position(), followSpeed * StepTime()));
  if (obstacleLayers == 0) return;  // a cast against no layers finds nothing
  if (auto hit = engine::Physics::Of(GetWorld())
                     .Raycast(pivot.Position(), kWorldUp, obstacleClearance + kCeilingReach, obstacleLayers))
    PushOutOfCeiling(*hit);
}

void CameraController::PushOutOfCeiling(const engine::ColliderHit& hit) {
  engine::Transform& pivot = GetTransform();
  // With clearance 0.2 and a hit 0.1 above the pivot, depth is 0.22 - 0.1 = 0.12, and the pivot
  // moves that far along the ceiling's normal. From 0.22 on, nothing moves.
  const float depth = obstacleClearance + kCeilingSkin - glm::length(pivot.Position() - hit.hit.point);
  if (depth > 0.0f) pivot.SetPosition(pivot.Position() + hit.hit.normal * depth);
}

void CameraController::FollowRotation() {
  if (!target || !followRotation || isRotating_) return;
  const float yaw = target->EulerAngles().y;
  // Starts from the pivot's present rotation, drag included, so after RotateEnd the view swings
  // back instead of jumping.
  const glm::quat q = engine::vec::Slerp(
      GetTransform().Rotation(), engine::Transform::FromEuler({0.0f, yaw, 0.0f}), followSpeed * StepTime());
  followEuler_ = engine::Transform::ToEuler(q);
  ApplyPivotEuler(followEuler_);
  // What is left of the drag is now part of followEuler_; keeping it here too would add it twice
  // in the next Rotate.
  manualRotation_ = glm::vec3(0.0f);
}

void CameraController::ApplyPivotEuler(glm::vec3 euler) {
  if (engine::Transform* t = target.Get()) {
    const float pitch = t->EulerAngles().x;
    const float diff = euler.x - pitch;
    // The same difference the other way round the circle; the shorter one counts. Pitch 10 and
    // euler.x 340 give diff 330 and alt -30, so d passes the limit of 20 and euler.x becomes -10.
    const float alt = euler.x > pitch ? diff - 360.0f : diff + 360.0f;
    const float d = std::abs(diff) < std::abs(alt) ? diff : alt;
    if (d < -maxNegativePitchDifference)
      euler.x = pitch - maxNegativePitchDifference;
    else if (d > maxPositivePitchDifference)
      euler.x = pitch + maxPositivePitchDifference;
  }
  GetTransform().SetEulerAngles(euler);
}

// The obstacle check must precede ComputeCameraPosition, which reads its result. zoomHeld_ lasts
// for one placement: without another Zoom call before the next, the zoom falls back to
// zoomStrength.
void CameraController::PlaceCamera() {
  CheckObstacles();
  if (zoomHeld_)
    zoomHeld_ = false;
  else
    currentZoom_ = zoomStrength;
  RefreshZoomDistance();
  ComputeCameraPosition();
  MoveCamera(false);
}

void CameraController::CheckObstacles() {
  const engine::Transform& pivot = GetTransform();
  const glm::vec3 p = pivot.Position();
  const glm::vec3 r = pivot.Right(), u = pivot.Up(), f = pivot.Forward();
  const glm::vec3 nearPoint = p + r * nearOffset_.x + u * nearOffset_.y + f * nearOffset_.z;
  const glm::vec3 farPoint = p + r * farOffset_.x + u * farOffset_.y + f * farOffset_.z;
  const float len1 = glm::length(nearPoint - p);
  const float len2 = glm::length(farPoint - nearPoint);
  std::optional<engine::ColliderHit> hit;
  if (obstacleLayers != 0) {
    const engine::Physics& physics = engine::Physics::Of(GetWorld());
    // A cast of no length (a camera whose near offset is the pivot) finds
    // nothing.
    if (len1 > 0.0f)
      hit = physics.SphereCast(p, obstacleClearance, engine::vec::Normalized(nearPoint - p), len1,
                               obstacleLayers);
    // The leg from the near to the far point is swept only when the first is clear, since a hit
    // nearer the pivot decides.
    if (!hit)
      hit = physics.SphereCast(nearPoint, obstacleClearance, engine::vec::Normalized(farPoint - nearPoint),
                               len2 + 1.0f, obstacleLayers);
  }
  if (hit)
    OnObstacleHit(*hit);
  else
    obstacleDistance_ = farOffset_.z;
}

// Dropping the up and right parts leaves the length of the forward part. For an unturned pivot at
// the origin, a hit at (1, 2, -4) with normal (0, 0, 1) and clearance 0.2 gives 3.8; the caller
// supplies the sign.
float CameraController::ForwardDistanceTo(const engine::ColliderHit& hit) const {
  const engine::Transform& pivot = GetTransform();
  const glm::vec3 c = hit.hit.point + hit.hit.normal * obstacleClearance;
  glm::vec3 v = engine::vec::ProjectOnPlane(c - pivot.Position(), pivot.Up());
  v = engine::vec::ProjectOnPlane(v, pivot.Right());
  return glm::length(v);
}

void CameraController::JumpCamera() {
  ComputeCameraPosition();
  if (engine::Transform* cam = CameraTransform()) cam->SetLocalPosition(desiredLocalPosition_);
  OrientCamera();
}

void CameraController::OnObstacleHit(const engine::ColliderHit& hit) {
  const float old = obstacleDistance_;
  obstacleDistance_ = -ForwardDistanceTo(hit);
  // Nearer means greater here, as the distances are negative. With both zoom distances at -5.5, an
  // obstacle at -7 lies beyond the camera and moves nothing, while one at -3 goes on.
  if (!(obstacleDistance_ > zoomDistance_ || obstacleDistance_ > ZoomToDistance(zoomStrength))) return;
  // Only an obstacle coming nearer pulls the camera in at once; a receding
  // one lets it glide back out.
  if (obstacleDistance_ > old) JumpCamera();
}

void CameraController::ComputeCameraPosition() {
  const float z = std::max(zoomDistance_, obstacleDistance_);
  effectiveDistance_ = z;
  float x = 0.0f, y = 0.0f;
  if (z >= 0.0f) {
    x = y = 0.0f;
  } else if (z > nearOffset_.z || nearOffset_.z == farOffset_.z) {
    // Between the pivot and the near offset, x and y shrink in proportion: near (0, 1, -2) at z -1
    // gives y 0.5.
    x = nearOffset_.x * z / nearOffset_.z;
    y = nearOffset_.y * z / nearOffset_.z;
  } else {
    // Near (0, 1, -2) and far (0, 6, -9) at z -5.5 give k 0.5 and y 3.5. Equal z values, which
    // would divide by zero, went to the branch above.
    const float k = (z - nearOffset_.z) / (farOffset_.z - nearOffset_.z);
    x = nearOffset_.x + k * (farOffset_.x - nearOffset_.x);
    y = nearOffset_.y + k * (farOffset_.y - nearOffset_.y);
  }
  desiredLocalPosition_ = {x, y, z};
}

void CameraController::RefreshZoomDistance() { zoomDistance_ = ZoomToDistance(currentZoom_); }

float CameraController::ZoomToDistance(float zoom) const {
  if (nearOffset_.z == farOffset_.z) return nearOffset_.z;
  // Zoom 1 is the near end and 0 the far one: with -2 and -9, zoom 0.5 gives -5.5.
  return nearOffset_.z + (1.0f - zoom) * (farOffset_.z - nearOffset_.z);
}

void CameraController::MoveCamera(bool instant) {
  engine::Transform* cam = CameraTransform();
  if (!cam) return;
  if (instant)
    cam->SetLocalPosition(desiredLocalPosition_);
  else
    cam->SetLocalPosition(engine::vec::Lerp(cam->LocalPosition(), desiredLocalPosition_,
                                            zoomSpeed * GetWorld().GetTime().deltaTime));
  // Turned after the move, because a derived OrientCamera may aim from the camera's new position.
  OrientCamera();
}

void CameraController::OrientCamera() {
  engine::Transform* cam = CameraTransform();
  if (!cam) return;
  cam->LookAt(cam->Position() + GetTransform().Forward());
}

void CameraController::Rotate(glm::vec2 delta) {
  if (!target) return;
  isRotating_ = true;
  const float dt = GetWorld().GetTime().deltaTime;
  manualRotation_.x += delta.y * dt;
  manualRotation_.y += delta.x * dt;
  // Bounds the drag's own pitch, before followEuler_ is added: at 39 degrees, a delta.y of 100
  // over 0.02 s would give 41 and is cut to 40.
  if (delta.y > 0.0f && manualRotation_.x > maxLookUpAngle)
    manualRotation_.x = maxLookUpAngle;
  else if (delta.y < 0.0f && manualRotation_.x < -maxLookUpAngle)
    manualRotation_.x = -maxLookUpAngle;
  GetTransform().SetEulerAngles(manualRotation_ + followEuler_);
}

void CameraController::RotateEnd() { isRotating_ = false; }

void CameraController::Zoom(float speed) {
  zoomHeld_ = true;
  currentZoom_ = std::clamp(currentZoom_ + GetWorld().GetTime().deltaTime * speed, 0.0f, 1.0f);
}

void CameraController::ZoomToInstant(float zoom) {
  zoomHeld_ = true;
  currentZoom_ = zoom;
  RefreshZoomDistance();
  ComputeCameraPosition();
  // Exact comparison is enough, as effectiveDistance_ is a copy of one of the two distances. A
  // camera held nearer by an obstacle is left to glide.
  if (effectiveDistance_ == zoomDistance_) {
    if (engine::Transform* cam = CameraTransform()) cam->SetLocalPosition(desiredLocalPosition_);
    OrientCamera();
  }
}

}  // namespace orvane::common
