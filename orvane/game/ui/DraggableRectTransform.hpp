#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace orvane::gralmok {

// Lets the player drag an element with a finger: its pivot follows the
// pointer. By default a drag counts only when it begins on the element's own
// rectangle, not on a child reaching beyond it.
class DraggableRectTransform : public engine::Component, public engine::ui::PointerHandler {
 public:
  void OnCreate() override;

  bool WantsPointer(engine::ui::PointerEventType type) const override;
  void OnPointer(engine::ui::PointerEventType type, const engine::ui::PointerEvent& e) override;

  bool DragStarted() const { return dragStarted; }

  bool ignoreHierarchyDrag = true;

 private:
  engine::Ref<engine::ui::RectTransform> rect;
  bool dragStarted = false;

  ENGINE_FIELDS(DraggableRectTransform, ignoreHierarchyDrag)
};

}  // namespace orvane::gralmok
