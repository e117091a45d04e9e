#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/physics/PhysicsLayers.hpp"
#include "orvane/common/movement/OverlapSphereParameters.hpp"

namespace engine {
class Collider;
}

namespace orvane::common {

// Finds the colliders inside a cone, approximated by a chain of overlapping
// spheres computed once per shape. A cast costs one sphere query per sphere
// and fills the cone's own buffer, which it reuses from cast to cast.
class OverlapCone {
 public:
  static constexpr float kMaxAngle = 89.0f;
  static constexpr float kMinBaseRadius = 0.1f;
  // Colliders one sphere query can report.
  static constexpr int kMaxPerSphere = 64;

  OverlapCone() = default;
  OverlapCone(float length, float angle, float baseRadius, float precision);

  // A length or angle of 0 or less builds nothing: the spheres of the
  // previous shape stay in use.
  void ResetCone(float length, float angle, float baseRadius, float precision);

  // The colliders overlapping each sphere, apex outward; a collider in
  // several spheres is listed once per sphere. Valid until the next cast.
  const std::vector<engine::Collider*>& Cast(const glm::vec3& position, const glm::vec3& direction,
                                             engine::LayerMask layerMask);
  // Whether Cast with the same arguments would list the collider, testing
  // only that one: how a held target is checked without a search.
  bool Finds(const glm::vec3& position, const glm::vec3& direction, const engine::Collider& collider,
             engine::LayerMask layerMask);
  // Development aid: the spheres as wire spheres.
  void DrawGizmos(const glm::vec3& position, const glm::vec3& direction) const;

  float Length() const { return length_; }
  float Angle() const { return angle_; }
  float BaseRadius() const { return baseRadius_; }
  float Precision() const { return precision_; }
  const std::vector<OverlapSphereParameters>& OverlapSpheres() const { return overlapSpheres_; }

 private:
  void BuildSpheres();
  void PlaceSpheres(const glm::vec3& position, const glm::vec3& direction);

  float length_ = 0.0f;
  float angle_ = 0.0f;
  float baseRadius_ = kMinBaseRadius;
  float precision_ = 0.0f;
  std::vector<OverlapSphereParameters> overlapSpheres_;
  std::vector<glm::vec4> placed_;  // the spheres of the last cast: centre and radius
  std::vector<engine::Collider*> found_;
};

}  // namespace orvane::common
