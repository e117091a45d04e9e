#pragma once
#include <typeinfo>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"

namespace orvane::common {

// A character body's radius: capsules and character controllers have one;
// other shapes count as 0.
inline float ColliderRadius(const engine::Collider* c) {
  if (!c) return 0.0f;
  if (typeid(*c) == typeid(engine::CapsuleCollider))
    return static_cast<const engine::CapsuleCollider*>(c)->Radius();
  if (typeid(*c) == typeid(engine::CharacterController))
    return static_cast<const engine::CharacterController*>(c)->radius;
  return 0.0f;
}

}  // namespace orvane::common
