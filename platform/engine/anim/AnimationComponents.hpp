#pragma once

namespace engine {

// Registers the animation components by name, for templates and scenes. A
// program that builds objects from data calls it once at start-up (a static
// library leaves out registrations nothing refers to); calling it again does
// nothing. The animation system calls it too.
void RegisterAnimationComponents();

}  // namespace engine
