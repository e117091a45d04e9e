#pragma once
#include <algorithm>
#include <cstddef>

namespace orvane::gralmok {

// The index a switch over `count` entries keeps: within the list, 0 for an
// empty one.
inline int ClampSwitchIndex(int index, std::size_t count) {
  if (count == 0) return 0;
  return std::clamp(index, 0, static_cast<int>(count) - 1);
}

// The entry after `index`, back to the first after the last.
inline int NextSwitchIndex(int index, std::size_t count) {
  return index + 1 < static_cast<int>(count) ? ClampSwitchIndex(index + 1, count) : 0;
}

}  // namespace orvane::gralmok
