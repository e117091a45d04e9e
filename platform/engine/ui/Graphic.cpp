/*
 * Marks the event system dirty when a graphic is switched on or off or its raycastTarget is set
 * through SetRaycastTarget; writing the field directly does not.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

ENGINE_TYPE(Graphic);

void Graphic::SetRaycastTarget(bool v) {
  raycastTarget = v;
  MarkLayoutDirty(*this);
}

Color Graphic::DisplayedColor() const {
  Color c = color;
  c.a *= GroupAlpha(GetObject());
  return c;
}

void Graphic::OnEnable() { MarkLayoutDirty(*this); }
void Graphic::OnDisable() { MarkLayoutDirty(*this); }

}  // namespace engine::ui
