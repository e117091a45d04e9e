#pragma once
#include <glm/glm.hpp>
#include <span>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

class Collider;
class Rigidbody;
class Object;
class CharacterController;

// The other side of a contact, as one side sees it. Normals point from the
// other collider towards this side's.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other's rigid body, if any
  Object* object = nullptr;        // the other's object
  std::span<const ContactPoint> contacts;
};

// A surface a character controller met while it moved.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 moveDirection{0.0f};
  float moveLength = 0.0f;
};

// Components that want contact and trigger hooks derive from this as well as
// from engine::Component; the hooks reach every such component on the
// objects of both colliders.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // Only on the controller's own object.
  virtual void OnControllerHit(const ControllerColliderHit& /*hit*/) {}
};

}  // namespace engine
