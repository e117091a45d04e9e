#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "orvane/network/NetworkSnapshot.hpp"

namespace orvane::network {

// What every movement sample holds: the character's pose and velocity.
struct MovementSnapshot : NetworkSnapshot {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 velocity{0.0f};
};

}  // namespace orvane::network
