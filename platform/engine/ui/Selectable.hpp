#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace engine::ui {

// Base of controls the player works: it takes the pointer (so it blocks what
// lies below) but reacts only while interactable, itself and by its groups.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  bool IsHighlighted() const { return highlighted_; }

  bool WantsPointer(PointerEventType type) const override;
  void OnPointer(PointerEventType type, const PointerEvent& e) override;

  ENGINE_FIELDS(Selectable, interactable)

 protected:
  // Called only while interactable.
  virtual void OnClicked(const PointerEvent&) {}
  virtual void OnPressed(const PointerEvent&) {}
  virtual void OnDragged(PointerEventType, const PointerEvent&) {}
  virtual bool Drags() const { return false; }

 private:
  bool pressed_ = false;
  bool highlighted_ = false;
};

}  // namespace engine::ui
