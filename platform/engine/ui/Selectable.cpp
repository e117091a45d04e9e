/*
 * Sorts pointer events into state flags and the hooks that derived controls override. Highlighting
 * follows Enter and Exit even while the control is not interactable, but presses, clicks and drags
 * need it to be interactable at that moment.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine::ui {

ENGINE_TYPE(Selectable);

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(GetObject()); }

bool Selectable::WantsPointer(PointerEventType type) const {
  switch (type) {
    case PointerEventType::BeginDrag:
    case PointerEventType::Drag:
    case PointerEventType::EndDrag:
      // Refusing drags lets them pass to an ancestor that wants them, such as a ScrollRect.
      return Drags();
    default:
      return true;
  }
}

void Selectable::OnPointer(PointerEventType type, const PointerEvent& e) {
  const bool on = IsInteractable();
  switch (type) {
    case PointerEventType::Enter:
      highlighted_ = true;
      break;
    case PointerEventType::Exit:
      highlighted_ = false;
      break;
    case PointerEventType::Down:
      pressed_ = on;
      if (on) OnPressed(e);
      break;
    case PointerEventType::Up:
      pressed_ = false;
      break;
    case PointerEventType::Click:
      if (on) OnClicked(e);
      break;
    default:
      if (on) OnDragged(type, e);
      break;
  }
}

}  // namespace engine::ui
