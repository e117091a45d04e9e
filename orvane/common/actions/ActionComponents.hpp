#pragma once

namespace orvane::common {

// Makes sure the action, command, modifier, health and damage components (and
// the character components they build on) are registered by name for
// templates, also in programs that never name them in code.
void EnsureActionComponents();

}  // namespace orvane::common
