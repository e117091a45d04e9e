#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/Fields.hpp"
#include "engine/physics/ShapeDef.hpp"

namespace engine {

// Handle of a body in a physics world; a destroyed body's id never comes back.
struct BodyId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = no body
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(BodyId, BodyId) = default;
};

// Static bodies never move by themselves (they may be placed); kinematic ones
// are moved by the game and push dynamic ones; dynamic ones are simulated.
enum class BodyKind : std::uint8_t { Static, Kinematic, Dynamic };

struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
  ENGINE_FIELDS(PhysicsMaterial, friction, bounciness)
};

// Axes a dynamic body may not move or turn along.
enum Freeze : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 0,
  kFreezePositionY = 1 << 1,
  kFreezePositionZ = 1 << 2,
  kFreezeRotationX = 1 << 3,
  kFreezeRotationY = 1 << 4,
  kFreezeRotationZ = 1 << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

struct BodyDef {
  ShapeDef shape;
  BodyKind kind = BodyKind::Static;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  int layer = 0;
  bool trigger = false;
  bool enabled = true;
  PhysicsMaterial material;
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  std::uint32_t freeze = kFreezeNone;
  // Whatever the owner wants to find again from a hit or a contact.
  std::uint64_t user = 0;
  // Bodies of one group (one object's colliders) never touch each other, and
  // a query made for one of them skips them all. 0: no group.
  std::uint64_t group = 0;
};

}  // namespace engine
