/*
 * Moves its rectangle with the pointer, using the three drag events it asks for. BeginDrag decides
 * once whether the gesture counts and records that in dragStarted, Drag moves only while it is
 * set, and EndDrag clears it.
 */
#include "orvane/game/ui/DraggableRectTransform.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DraggableRectTransform);
ENGINE_TYPE(DraggableRectTransform);

using engine::ui::PointerEventType;

void DraggableRectTransform::OnCreate() {
  rect = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
}

bool DraggableRectTransform::WantsPointer(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
         type == PointerEventType::EndDrag;
}

void DraggableRectTransform::OnPointer(PointerEventType type, const engine::ui::PointerEvent& e) {
  engine::ui::RectTransform* r = rect.Get();
  switch (type) {
    case PointerEventType::BeginDrag:
      // With ignoreHierarchyDrag off, a drag counts wherever it begins. With it on, a drag begun
      // outside is ignored to its end, even if the pointer later enters the rectangle.
      dragStarted = !ignoreHierarchyDrag || (r && r->ScreenRect().Contains(e.position));
      break;
    case PointerEventType::Drag:
      // The rectangle is not tested again, so the pointer may leave it during an accepted drag.
      if (!dragStarted || !r) break;
      // None on a canvas in the world or under a parent scaled to nothing.
      if (const auto at = r->AnchoredPositionAt(e.position)) r->SetAnchoredPosition(*at);
      break;
    case PointerEventType::EndDrag:
      dragStarted = false;
      break;
    default:
      break;
  }
}

}  // namespace orvane::gralmok
