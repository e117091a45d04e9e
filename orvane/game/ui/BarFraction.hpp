#pragma once
#include <algorithm>

namespace orvane::gralmok {

// What the bars share: a value kept within 0..max, and the share of the
// maximum it fills. A maximum of 0 or less (an empty level table) holds
// nothing and fills nothing, rather than dividing by zero.
inline float ClampToBar(float value, float max) { return std::max(0.0f, std::min(value, max)); }
inline float BarFraction(float value, float max) { return max > 0.0f ? value / max : 0.0f; }

}  // namespace orvane::gralmok
