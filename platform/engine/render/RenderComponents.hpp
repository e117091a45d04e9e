#pragma once

namespace engine {

// Registers the drawing components by name, for templates and scenes; see
// RegisterAnimationComponents. The render system calls it too.
void RegisterRenderComponents();

}  // namespace engine
