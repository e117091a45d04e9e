/*
 * Writes fixed idle values into the dummy's animator.
 */
#include "orvane/game/customization/CustomizationAnimationController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CustomizationAnimationController);
ENGINE_TYPE(CustomizationAnimationController);

// Repeating the writes each frame overrides values set elsewhere since the last one; without an
// animator the frame is skipped.
void CustomizationAnimationController::OnFrame() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  a->SetFloat(verticalPropertyName, 0.0f);
  a->SetFloat(horizontalPropertyName, 0.0f);
  a->SetBool(isAlivePropertyName, true);
  a->SetBool(isGroundedPropertyName, true);
}

}  // namespace orvane::gralmok
