#pragma once
#include <cmath>

namespace orvane::common {

// A dollar price in whole cents: price × 100 in single precision, to the
// nearest cent with a half going to the even neighbour (0.995 gives 100,
// 0.985 gives 98), as the records and the analytics both count money.
inline int PriceInCents(float priceInDollars) {
  const float cents = priceInDollars * 100.0f;
  return static_cast<int>(std::nearbyintf(cents));
}

}  // namespace orvane::common
