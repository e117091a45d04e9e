/*
 * Turns a transform in world space by multiplying its world rotation from the left, after checking
 * that the given direction is long enough to use.
 */
#include "engine/core/TransformRotation.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.hpp"
#include "engine/core/VectorMath.hpp"

namespace engine {

void RotateAround(Transform& t, const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::vec3 a = vec::Normalized(axis);
  if (a == glm::vec3(0.0f)) return;
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), a);
  // About +Y through the origin, 90 degrees takes a position of (0, 0, 1) to (1, 0, 0).
  t.SetPosition(point + turn * (t.Position() - point));
  t.SetRotation(turn * t.Rotation());
}

void SetUp(Transform& t, const glm::vec3& up) {
  if (vec::Normalized(up) == glm::vec3(0.0f)) return;
  t.SetRotation(vec::FromToRotation(t.Up(), up) * t.Rotation());
}

}  // namespace engine
