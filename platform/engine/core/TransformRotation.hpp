#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Transform;

// Turns below are in world space and leave the transform as it was when the
// axis or direction has no length.

// Swings the transform by `degrees` about the line through `point` along
// `axis`: its position goes round the line and its rotation turns with it.
// The sense is that of Euler angles: positive degrees about +Y turn +Z
// towards +X. With the point on the object's own line this rolls it in place.
void RotateAround(Transform& t, const glm::vec3& point, const glm::vec3& axis, float degrees);

// Turns the transform the shortest way so that its up direction is `up`.
void SetUp(Transform& t, const glm::vec3& up);

}  // namespace engine
