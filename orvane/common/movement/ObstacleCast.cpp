/*
 * Chooses a sweep by collider type and forwards the arguments unchanged, keeping no state between
 * calls; PhysicsMovementController runs it once per collider in a physics step, feeding each call
 * the velocity the one before returned.
 */
#include "orvane/common/movement/ObstacleCast.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "log/Log.hpp"
#include "orvane/common/movement/BoxObstacleCast.hpp"
#include "orvane/common/movement/CapsuleObstacleCast.hpp"

namespace orvane::common {

glm::vec3 ObstacleCast::LimitVelocity(const glm::vec3& velocity, const engine::Transform& characterTransform,
                                      float maxSlopeAngle, float skinWidth, const engine::Collider& collider,
                                      engine::LayerMask layerMask, float deltaTime) {
  // By exact type: a character controller is a capsule of another kind.
  const engine::ComponentType& type = collider.Type();
  // Comparing addresses relies on each component class having a single type object. The exact
  // match is also what makes the static_cast below valid.
  if (&type == &engine::ComponentType::Of<engine::CapsuleCollider>())
    return CapsuleObstacleCast::LimitVelocity(velocity, characterTransform, maxSlopeAngle, skinWidth,
                                              static_cast<const engine::CapsuleCollider&>(collider),
                                              layerMask, deltaTime);
  if (&type == &engine::ComponentType::Of<engine::BoxCollider>())
    return BoxObstacleCast::LimitVelocity(velocity, characterTransform, maxSlopeAngle, skinWidth,
                                          static_cast<const engine::BoxCollider&>(collider), layerMask,
                                          deltaTime);
  // Logged on every call, so a moving character with such a collider repeats it each physics step.
  logging::Warn("movement", "Unsupported collider type: {}", collider.Type().Name());
  return velocity;
}

}  // namespace orvane::common
