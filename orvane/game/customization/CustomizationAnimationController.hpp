#pragma once
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Holds the customisation dummy in its idle pose: standing still, alive and
// on the ground, every frame.
class CustomizationAnimationController : public engine::Component {
 public:
  void OnFrame() override;

  engine::Ref<engine::Animator> animator;
  std::string verticalPropertyName = "HorizontalVelocity";
  std::string horizontalPropertyName = "AngularSpeed";
  std::string isAlivePropertyName = "IsAlive";
  std::string isGroundedPropertyName = "IsGrounded";

  ENGINE_FIELDS(CustomizationAnimationController, animator, verticalPropertyName, horizontalPropertyName,
                isAlivePropertyName, isGroundedPropertyName)
};

}  // namespace orvane::gralmok
