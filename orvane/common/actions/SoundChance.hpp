#pragma once

namespace orvane::common {

// Whether a sound with this chance plays for a draw in [0, 1]: a chance of 1
// or more always plays, 0 only on a draw of exactly 1.
inline bool SoundPlaysFor(float draw, float chance) { return draw >= 1.0f - chance; }

}  // namespace orvane::common
