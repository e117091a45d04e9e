#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

// Which sides of the capsule touched something during the last move.
enum CollisionFlags : std::uint8_t {
  kCollisionNone = 0,
  kCollisionSides = 1 << 0,
  kCollisionAbove = 1 << 1,
  kCollisionBelow = 1 << 2,
};

struct CharacterMoverDef {
  float height = 2.0f;  // end to end
  float radius = 0.5f;
  glm::vec3 centre{0.0f, 1.0f, 0.0f};  // capsule centre above the position, world axes
  float slopeLimit = 45.0f;            // degrees from world up that still count as ground
  float stepOffset = 0.3f;             // highest step climbed without jumping
  float skinWidth = 0.08f;             // gap kept to every surface
  float minMoveDistance = 0.001f;      // shorter moves are skipped
  int layer = 0;
  // Layers that block the capsule; by default those its layer collides with.
  std::optional<LayerMask> collisionMask;
  std::uint64_t user = 0;
  std::uint64_t group = 0;  // bodies of this group never block it
};

struct ControllerHit {
  BodyId body;
  std::uint64_t user = 0;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 moveDirection{0.0f};
  float moveLength = 0.0f;
};

// An upright capsule moved by displacements: it slides along walls, climbs
// steps up to the step offset, does not climb slopes steeper than the slope
// limit, and stands on the ground. It pushes nothing: other bodies stop it.
// Its kinematic body lets triggers and queries see it.
class CharacterMover {
 public:
  CharacterMover(PhysicsWorld& world, const CharacterMoverDef& def, glm::vec3 position);
  ~CharacterMover();
  CharacterMover(const CharacterMover&) = delete;
  CharacterMover& operator=(const CharacterMover&) = delete;

  // Moves by displacement; dt (seconds) only sets Velocity().
  std::uint8_t Move(glm::vec3 displacement, float dt = 0.0f);
  // Walks at a horizontal speed with the world's gravity; true when grounded.
  bool SimpleMove(glm::vec3 speed, float dt);

  glm::vec3 Position() const { return position_; }
  // Places the capsule without sweeping.
  void SetPosition(glm::vec3 position);
  bool IsGrounded() const { return (flags_ & kCollisionBelow) != 0; }
  std::uint8_t Flags() const { return flags_; }
  glm::vec3 Velocity() const { return velocity_; }
  BodyId Body() const { return body_; }

  const CharacterMoverDef& Def() const { return def_; }
  void SetDef(const CharacterMoverDef& def);
  void SetEnabled(bool enabled);

  // Every surface the capsule met during a move, in order.
  using HitListener = std::function<void(const ControllerHit&)>;
  void SetHitListener(HitListener listener) { listener_ = std::move(listener); }

 private:
  enum class Pass { Up, Side, Down };
  ShapeDef Capsule() const;
  LayerMask Mask() const;
  void Depenetrate();
  void Slide(glm::vec3 motion, Pass pass, float snapExtra);
  void Passes(glm::vec3 displacement, glm::vec3 horizontal, bool walking, float stepUp, bool wasGrounded);
  bool Walkable(glm::vec3 normal) const;
  bool EdgeIsGround(const RaycastHit& hit, LayerMask mask) const;
  void SyncBody();

  PhysicsWorld& world_;
  CharacterMoverDef def_;
  glm::vec3 position_;
  BodyId body_;
  std::uint8_t flags_ = kCollisionNone;
  glm::vec3 velocity_{0.0f};
  float verticalSpeed_ = 0.0f;
  bool enabled_ = true;
  bool overlapCheck_ = true;
  std::uint32_t moveCount_ = 0;
  HitListener listener_;
  std::vector<ControllerHit> hits_;
};

}  // namespace engine
