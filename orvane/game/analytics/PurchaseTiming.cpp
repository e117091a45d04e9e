/*
 * Computes two figures for the analytics reports from values passed in, without keeping any state.
 */
#include "orvane/game/analytics/PurchaseTiming.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane::gralmok {

int PurchaseTiming::TimeFromLastIAP(const common::PurchaseData& purchases,
                                    const common::SerializedDateTime& now) {
  if (purchases.IapCount() < 1) return 0;
  const std::int64_t difference =
      purchases.LastIapTime().LocalMillisecondsSince1970() - now.LocalMillisecondsSince1970();
  // A purchase 30 days ago differs by -2592000000 ms, which does not fit, so the lowest int is
  // returned.
  return static_cast<int>(
      std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int PurchaseTiming::PvpPercentage(int pvpSeconds, int totalSeconds) {
  if (totalSeconds < 1) return 100;
  // 1 of 8 seconds is 12.5 and gives 12; 3 of 8 is 37.5 and gives 38.
  return static_cast<int>(
      std::nearbyint(static_cast<float>(pvpSeconds) * 100.0f / static_cast<float>(totalSeconds)));
}

}  // namespace orvane::gralmok
