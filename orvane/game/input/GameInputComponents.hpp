#pragma once

namespace orvane::gralmok {

// Makes sure the gameplay input components (and the fighting components
// they build on) are registered by name for scenes.
void EnsureGameInputComponents();

}  // namespace orvane::gralmok
