#pragma once
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/VectorMath.hpp"

// The vector and rotation operations the movers use: the engine's helpers,
// and the few the movers alone need (headings about world up, flattening,
// finiteness).
namespace orvane::common::movement_vectors {

using engine::vec::Angle;
using engine::vec::ClampLength;
using engine::vec::FromToRotation;
using engine::vec::Lerp;
using engine::vec::LookRotation;
using engine::vec::Normalized;
using engine::vec::ProjectOnPlane;
using engine::vec::Slerp;

inline constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
inline constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
inline constexpr float kTiny = 1e-6f;

inline glm::quat Identity() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

inline glm::vec3 Flat(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

inline bool IsFinite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline glm::quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

// The Euler y angle in degrees (0..360) of a rotation whose Euler angles
// apply Z, then X, then Y.
inline float Yaw(const glm::quat& q) {
  const glm::vec3 f = q * kForward;
  const glm::vec3 u = q * kUp;
  // Looking straight up or down: the heading comes from the up axis instead.
  const glm::vec3 h = std::abs(f.y) > 0.9999f ? (f.y > 0 ? -u : u) : f;
  float yaw = glm::degrees(std::atan2(h.x, h.z));
  if (yaw < 0.0f) yaw += 360.0f;
  return yaw;
}

}  // namespace orvane::common::movement_vectors
