#pragma once

namespace orvane::gralmok {

// Makes sure the fighting components (and the action and input components
// they build on) are registered by name for templates.
void EnsureFightingComponents();

}  // namespace orvane::gralmok
