/*
 * Interpolates, measures and limits float vectors and builds rotations from directions. The
 * rotation builders normalize their inputs first and compare the results with the exact zero
 * vector that Normalized gives for a too short input, so they can answer the identity.
 */
#include "engine/core/VectorMath.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::vec {
namespace {
// Below this length a vector has no usable direction.
constexpr float kMinLength = 1e-5f;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

template <class V>
V NormalizedOf(V v) {
  const float len = glm::length(v);
  return len > kMinLength ? v / len : V(0.0f);
}
template <class V>
V ClampLengthOf(V v, float maxLength) {
  const float len = glm::length(v);
  // A negative maxLength counts as 0. (3, 4, 0) limited to 2 is scaled by 2 / 5 to (1.2, 1.6, 0).
  return len > maxLength && len > 0.0f ? v * (std::max(maxLength, 0.0f) / len) : v;
}
template <class V>
float SquaredDistance(V a, V b) {
  const V d = a - b;
  return glm::dot(d, d);
}
}  // namespace

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  glm::quat to = b;
  if (glm::dot(a, b) < 0.0f) to = -b;  // the shorter way round
  return glm::normalize(glm::slerp(a, to, t));
}

glm::vec2 Normalized(glm::vec2 v) { return NormalizedOf(v); }
glm::vec3 Normalized(glm::vec3 v) { return NormalizedOf(v); }
glm::vec2 ClampLength(glm::vec2 v, float maxLength) { return ClampLengthOf(v, maxLength); }
glm::vec3 ClampLength(glm::vec3 v, float maxLength) { return ClampLengthOf(v, maxLength); }

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal) {
  const float sq = glm::dot(planeNormal, planeNormal);
  // The normal may have any other length, since dividing by its squared length cancels it.
  if (sq < kMinLength * kMinLength) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / sq);
}

float Angle(glm::vec3 from, glm::vec3 to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < kMinLength * kMinLength) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would give NaN.
  const float c = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const glm::vec3 f = Normalized(forward);
  if (f == glm::vec3(0.0f)) return kIdentity;
  glm::vec3 u = Normalized(up);
  // An up that is zero or parallel to forward leaves the roll open, so +Y stands in, or +Z when
  // forward is itself close to vertical.
  if (u == glm::vec3(0.0f) || glm::length(glm::cross(f, u)) < kMinLength)
    u = std::abs(f.y) < 0.9f ? kUp : kForward;
  return glm::quatLookAtLH(f, u);
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 a = Normalized(from);
  const glm::vec3 b = Normalized(to);
  if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return kIdentity;
  const float c = glm::dot(a, b);
  if (c < -0.999999f) {
    // Opposite: half a turn about any axis square to `from`.
    glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), a);
    // When `from` lies along X the first cross product vanishes, so +Y is used instead.
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  // Normalizing (1 + cos, cross) halves the angle without trigonometry: +Z onto +X gives w = 1 and
  // y = 1, which is 90 degrees about +Y. Near opposite vectors it shrinks to zero, hence the
  // branch above.
  return glm::normalize(glm::quat(1.0f + c, glm::cross(a, b)));
}

bool ApproxEqual(glm::vec2 a, glm::vec2 b) { return SquaredDistance(a, b) < kEqualSquaredDistance; }
bool ApproxEqual(glm::vec3 a, glm::vec3 b) { return SquaredDistance(a, b) < kEqualSquaredDistance; }

}  // namespace engine::vec
