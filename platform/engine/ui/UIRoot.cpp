#include "engine/ui/UIRoot.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

ENGINE_TYPE(UIRoot);

void UIRoot::SetOn(bool on) {
  // Panels set this every frame: only a change moves what the pointer can hit.
  if (on == on_) return;
  on_ = on;
  MarkLayoutDirty(*this);
}

}  // namespace engine::ui
