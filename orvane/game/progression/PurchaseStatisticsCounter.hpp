#pragma once
#include <string>
#include <vector>

#include "orvane/common/currencies/PurchaseData.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/CurrencyPackage.hpp"

namespace orvane::gralmok {

// Fills the purchase records of the common save. The purchase flow records
// each rewarded real-money purchase (money pools and history, with its store
// transaction) in the same step as it grants the reward, so the two are
// stored together; the spending mediators of the analytics layer call
// ItemBought and CurrencyPackBoughtForAnotherCurrency, which take from the
// pools.
class PurchaseStatisticsCounter {
 public:
  // The records of the current player save; null without one.
  static common::PurchaseData* Records();

  // False (logged) for a response without a product: nothing is recorded.
  static bool RegisterRewardedPurchase(common::PurchaseData& data, const common::IAPResponse& response,
                                       const common::SerializedDateTime& succeeded);
  static void CurrencyPackBoughtForRealMoney(common::PurchaseData& data, const common::Currency& currency,
                                             float dollars);
  // The real-money worth of what was paid.
  static float ItemBought(common::PurchaseData& data, const std::vector<common::Currency>& costs);
  static float CurrencyPackBoughtForAnotherCurrency(common::PurchaseData& data,
                                                    const common::Currency& result,
                                                    const common::Currency& paid);
};

}  // namespace orvane::gralmok
