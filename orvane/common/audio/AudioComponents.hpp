#pragma once

namespace orvane::common {

// Makes sure the sound components are registered by name for scenes and
// templates, also in programs that never name them in code.
void EnsureAudioComponents();

}  // namespace orvane::common
