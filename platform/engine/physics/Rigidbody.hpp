#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

class Collider;

enum class ForceMode : std::uint8_t {
  Force,           // mass x distance / time², spread over the next step
  Acceleration,    // distance / time², whatever the mass
  Impulse,         // mass x distance / time, now
  VelocityChange,  // distance / time, whatever the mass, now
};

// Makes its object's first collider a simulated body. The simulation moves
// the object's transform after each fixed step.
class Rigidbody final : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  std::uint32_t constraints = kFreezeNone;  // Freeze flags
  ENGINE_FIELDS(Rigidbody, mass, drag, angularDrag, useGravity, isKinematic, constraints)

  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);
  Rigidbody& operator=(const Rigidbody& o);

  // The collider whose body this is: the first enabled collider of the
  // object that is not a character controller.
  Collider* PrimaryCollider() const;

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 v);
  glm::vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(glm::vec3 w);
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque);
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position);
  // Moves a kinematic body (or places a dynamic one) at the next step.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Used by its collider.
  void Describe(BodyDef& def) const;
  void Apply(PhysicsWorld& world, BodyId body, bool force);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The primary collider's body, brought up to date; empty without one.
  BodyId Ready() const;
  PhysicsWorld* World() const;

  float appliedMass_ = -1.0f, appliedDrag_ = -1.0f, appliedAngularDrag_ = -1.0f;
  bool appliedGravity_ = true;
  std::uint32_t appliedConstraints_ = 0xffffffffu;
};

}  // namespace engine
