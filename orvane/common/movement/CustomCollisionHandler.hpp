#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/ContactHandler.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"

namespace orvane::common {

// Keeps the local player's character from walking into other characters:
// once the horizontal overlap with another character's trigger capsule on
// one of the affecting layers is deeper than the penetration depth, the part
// of the player's velocity towards it is removed every frame before the
// move. Walking sideways or away stays free. Removes itself from any
// character but the local player's.
class CustomCollisionHandler : public engine::Component, public engine::ContactHandler {
 public:
  CustomCollisionHandler() = default;
  CustomCollisionHandler(const CustomCollisionHandler& o)
      : Component(o),
        ContactHandler(o),
        mMovementController(o.mMovementController),
        mCollider(o.mCollider),
        affectingLayers(o.affectingLayers),
        penetrationDepth(o.penetrationDepth) {}
  CustomCollisionHandler& operator=(const CustomCollisionHandler& o) {
    mMovementController = o.mMovementController;
    mCollider = o.mCollider;
    affectingLayers = o.affectingLayers;
    penetrationDepth = o.penetrationDepth;
    return *this;
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  const std::vector<engine::Ref<engine::CapsuleCollider>>& TouchingColliders() const {
    return touchingColliders_;
  }
  const std::vector<engine::Ref<engine::CapsuleCollider>>& AppliedColliders() const {
    return appliedColliders_;
  }

  engine::Ref<CharacterMovementController> mMovementController;
  engine::Ref<engine::CharacterController> mCollider;
  engine::LayerSet affectingLayers;
  float penetrationDepth = 0.1f;

 private:
  bool IsAffectingLayer(int layer) const;
  float GetPenetration(const engine::CapsuleCollider& capsule) const;
  void CheckPenetration(engine::CapsuleCollider& collider);
  glm::vec3 GetVelocityTowards(const glm::vec3& velocity, const engine::CapsuleCollider& collider) const;
  void RemoveBlockedVelocity();
  engine::Routine UpdateAppliedColliders();

  engine::Routine updateRoutine_;
  engine::RoutineHandle running_;
  engine::CallbackId beforeMove_ = 0;
  std::vector<engine::Ref<engine::CapsuleCollider>> touchingColliders_;
  std::vector<engine::Ref<engine::CapsuleCollider>> appliedColliders_;

  ENGINE_FIELDS(CustomCollisionHandler, mMovementController, mCollider, affectingLayers, penetrationDepth)
};

}  // namespace orvane::common
