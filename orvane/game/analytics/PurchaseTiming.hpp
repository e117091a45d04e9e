#pragma once
#include "orvane/common/currencies/PurchaseData.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::gralmok {

// What the reports say of the player's real-money purchases.
class PurchaseTiming {
 public:
  // Local milliseconds from now to the latest purchase: negative for a
  // purchase in the past, clamped to the 32-bit range instead of wrapping
  // after 25 days; 0 for a player who never bought anything.
  static int TimeFromLastIAP(const common::PurchaseData& purchases, const common::SerializedDateTime& now);
  // Share of the gameplay seconds played in player-against-player rooms, in
  // percent to the nearest (halves to even); 100 without any gameplay.
  static int PvpPercentage(int pvpSeconds, int totalSeconds);
};

}  // namespace orvane::gralmok
