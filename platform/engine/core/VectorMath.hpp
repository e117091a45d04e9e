#pragma once
#include <bit>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Vector and rotation helpers with the game's conventions: angles in degrees,
// +Y up, +Z forward; nothing here ever answers NaN for a zero vector.
namespace vec {

inline constexpr float kEqualSquaredDistance = 1e-10f;

// a + (b - a) * t with t clamped to 0..1.
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
// Spherical interpolation along the shorter arc, t clamped to 0..1.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);

// The vector scaled to length 1; the zero vector (or one too short to have a
// direction) stays zero.
glm::vec2 Normalized(glm::vec2 v);
glm::vec3 Normalized(glm::vec3 v);
// The vector shortened to maxLength when it is longer.
glm::vec2 ClampLength(glm::vec2 v, float maxLength);
glm::vec3 ClampLength(glm::vec3 v, float maxLength);

// What remains of v after removing its part along the plane's normal.
glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal);
// The angle between two directions, 0..180 degrees; 0 when either is zero.
float Angle(glm::vec3 from, glm::vec3 to);

// The rotation whose forward is `forward` and whose up is as near `up` as it
// can be; the identity for a zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));
// The shortest rotation turning `from` onto `to`; the identity when either is
// zero.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

// Equal within a squared distance of kEqualSquaredDistance.
bool ApproxEqual(glm::vec2 a, glm::vec2 b);
bool ApproxEqual(glm::vec3 a, glm::vec3 b);

// The same bits (0 and -0 differ, a NaN equals itself): what an answer kept
// from the last inputs is keyed on, so that using it is exactly working it
// out again.
inline bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool SameBits(const glm::vec3& a, const glm::vec3& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace vec
}  // namespace engine
