#pragma once
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/vec3.hpp>

// The few vector and rotation operations the movers share, under the names
// the engine's vector helpers give them, with the conventions the movers rely
// on: angles in degrees, zero vectors never turning into NaN, interpolation
// factors clamped to 0..1.
namespace orvane::common::movement_vectors {

inline constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
inline constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
inline constexpr float kTiny = 1e-6f;

inline glm::quat Identity() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

inline glm::vec3 Flat(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

inline bool IsFinite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline glm::vec3 Normalized(const glm::vec3& v) {
  const float l = glm::length(v);
  return l > kTiny ? v / l : glm::vec3(0.0f);
}

inline glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal) {
  const float n2 = glm::dot(normal, normal);
  if (n2 < kTiny * kTiny) return v;
  return v - normal * (glm::dot(v, normal) / n2);
}

// Unsigned, 0..180.
inline float Angle(const glm::vec3& a, const glm::vec3& b) {
  const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (d < kTiny * kTiny) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)));
}

inline glm::vec3 ClampLength(const glm::vec3& v, float maxLength) {
  const float l2 = glm::dot(v, v);
  if (l2 <= maxLength * maxLength || l2 < kTiny * kTiny) return v;
  return v * (maxLength / std::sqrt(l2));
}

inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

inline glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

// The shortest rotation turning a's direction into b's; the identity when
// either is zero.
inline glm::quat FromToRotation(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 na = Normalized(a);
  const glm::vec3 nb = Normalized(b);
  if (glm::dot(na, na) < 0.5f || glm::dot(nb, nb) < 0.5f) return Identity();
  return glm::rotation(na, nb);
}

// Forward axis along `forward`, up axis towards `up`; the identity for a zero
// forward, and a turn about `up` alone when the two are parallel.
inline glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp) {
  const glm::vec3 f = Normalized(forward);
  if (glm::dot(f, f) < 0.5f) return Identity();
  glm::vec3 r = glm::cross(Normalized(up), f);
  if (glm::dot(r, r) < kTiny) return FromToRotation(kForward, f);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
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
