#pragma once

namespace engine::ui {

// Registers the user-interface components by name, for templates and
// scenes; see engine::RegisterAnimationComponents. The event system calls it
// too.
void RegisterComponents();

}  // namespace engine::ui
