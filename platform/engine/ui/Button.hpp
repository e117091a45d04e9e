#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

// Runs onClick when clicked, while interactable and pressable.
class Button : public Selectable {
 public:
  Callbacks<> onClick;
  // A button that is not pressable shows as usual but ignores clicks.
  bool pressable = true;

  // Clicks it from code, as the pointer would (same checks).
  void Press();

  ENGINE_FIELDS_WITH_BASE(Button, Selectable, pressable)

 protected:
  void OnClicked(const PointerEvent&) override;
};

}  // namespace engine::ui
