#include "engine/ui/UIRoot.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {

ENGINE_TYPE(UIRoot);

void UIRoot::SetOn(bool on) {
  on_ = on;
  MarkLayoutDirty(*this);
}

}  // namespace engine::ui
