#pragma once

namespace orvane::common {

// Makes sure the character components are registered by name for templates,
// also in programs that never name them in code.
void EnsureCharacterComponents();

}  // namespace orvane::common
