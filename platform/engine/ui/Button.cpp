/*
 * Fires onClick from two entries, the pointer's click and Press().
 */
#include "engine/ui/Button.hpp"

#include "engine/core/Object.hpp"

namespace engine::ui {

ENGINE_TYPE(Button);

void Button::OnClicked(const PointerEvent&) {
  if (pressable) onClick.Invoke();
}

void Button::Press() {
  // Pressing from code tests the active and interactable states here, besides pressable.
  if (IsActiveAndEnabled() && IsInteractable() && pressable) onClick.Invoke();
}

}  // namespace engine::ui
