/*
 * Turns a cone into a chain of spheres along its axis and answers overlap queries with that chain.
 * The shape is worked out once as offsets and radii, free of any position, and each query only
 * moves them to the given apex and axis. Cast and Finds overwrite the same buffer of placed
 * spheres, so one cone serves one query at a time.
 */
#include "orvane/common/movement/OverlapCone.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/physics/Physics.hpp"
#include "engine/render/DebugDraw.hpp"
#include "orvane/common/movement/MovementVectors.hpp"

namespace orvane::common {

namespace {
// The radius of the largest sphere inside the cone touching the plane at
// distance b from the apex.
float InscribedRadius(float b, float t, float c) {
  // With t and c the tangent and cosine of the angle between axis and side, this reduces to b *
  // sin / (1 + sin). At 30 degrees that is b / 3: for b = 9 the radius is 3 and the centre lies 6
  // from the apex.
  return (b * 2.0f * t * b) / (2.0f * t * b + 2.0f * b / c);
}
}  // namespace

OverlapCone::OverlapCone(float length, float angle, float baseRadius, float precision) {
  ResetCone(length, angle, baseRadius, precision);
}

void OverlapCone::ResetCone(float length, float angle, float baseRadius, float precision) {
  length_ = length;
  angle_ = std::clamp(angle, 0.0f, kMaxAngle);
  baseRadius_ = std::max(baseRadius, kMinBaseRadius);
  precision_ = std::clamp(precision, 0.0f, 1.0f);
  if (length_ > 0.0f && angle_ > 0.0f) BuildSpheres();
}

void OverlapCone::BuildSpheres() {
  const double theta = static_cast<double>(angle_) * std::numbers::pi / 180.0;
  const auto t = static_cast<float>(std::tan(theta));
  const auto c = static_cast<float>(std::cos(theta));
  overlapSpheres_.clear();
  float b = length_;
  float r = InscribedRadius(b, t, c);
  // Each round fits a sphere against b, then moves b toward the apex. Length 9, angle 30,
  // precision 0 and base radius 0.5 give radius 3 at 6, then radius 1 at 2; the next radius, 0.33,
  // ends the chain.
  while (r > baseRadius_) {
    overlapSpheres_.push_back({b - r, r});
    b -= r + r * (1.0f - precision_);
    r = InscribedRadius(b, t, c);
  }
  // Built from the far end inward; kept from the apex outward.
  std::reverse(overlapSpheres_.begin(), overlapSpheres_.end());
  found_.reserve(overlapSpheres_.size() * 8);
  placed_.reserve(overlapSpheres_.size());
}

void OverlapCone::PlaceSpheres(const glm::vec3& position, const glm::vec3& direction) {
  const glm::vec3 axis = movement_vectors::Normalized(direction);
  placed_.clear();
  for (const OverlapSphereParameters& s : overlapSpheres_)
    placed_.emplace_back(position + axis * s.Offset, s.Radius);
}

const std::vector<engine::Collider*>& OverlapCone::Cast(const glm::vec3& position, const glm::vec3& direction,
                                                        engine::LayerMask layerMask) {
  PlaceSpheres(position, direction);
  engine::Physics::Current().OverlapSpheres(placed_, kMaxPerSphere, found_, layerMask);
  return found_;
}

bool OverlapCone::Finds(const glm::vec3& position, const glm::vec3& direction,
                        const engine::Collider& collider, engine::LayerMask layerMask) {
  // Leaves found_ alone, so the list from the last Cast survives this check.
  PlaceSpheres(position, direction);
  return engine::Physics::Current().SpheresFind(collider, placed_, kMaxPerSphere, layerMask);
}

void OverlapCone::DrawGizmos(const glm::vec3& position, const glm::vec3& direction) const {
  for (const OverlapSphereParameters& s : overlapSpheres_)
    engine::DebugDraw::Sphere(position + direction * s.Offset, s.Radius,
                              engine::Color{0.1f, 1.0f, 0.0f, 1.0f});
}

}  // namespace orvane::common
