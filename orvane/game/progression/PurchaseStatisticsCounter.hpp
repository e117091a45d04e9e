#pragma once
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/currencies/PurchaseData.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/CurrencyPackage.hpp"

namespace orvane::gralmok {

// Fills the purchase records of the common save: it records each rewarded
// real-money purchase (money pools and history) itself; the spending
// mediators of the analytics layer call ItemBought and
// CurrencyPackBoughtForAnotherCurrency, which take from the pools.
class PurchaseStatisticsCounter : public common::SingletonBehaviour<PurchaseStatisticsCounter> {
 public:
  PurchaseStatisticsCounter() = default;
  PurchaseStatisticsCounter(const PurchaseStatisticsCounter& o) : SingletonBehaviour(o) {}
  PurchaseStatisticsCounter& operator=(const PurchaseStatisticsCounter&) { return *this; }

  void OnCreate() override;
  void OnDestroy() override;

  // The records of the current player save; null (logged) without one.
  static common::PurchaseData* Records();

  static void RegisterRewardedPurchase(common::PurchaseData& data, const common::IAPResponse& response,
                                       const common::SerializedDateTime& succeeded);
  static void CurrencyPackBoughtForRealMoney(common::PurchaseData& data, const common::Currency& currency,
                                             float dollars);
  // The real-money worth of what was paid.
  static float ItemBought(common::PurchaseData& data, const std::vector<common::Currency>& costs);
  static float CurrencyPackBoughtForAnotherCurrency(common::PurchaseData& data,
                                                    const common::Currency& result,
                                                    const common::Currency& paid);

 private:
  void OnPurchaseRewarded(const common::IAPResponse& response);
  engine::CallbackId rewardedId_ = 0;
};

}  // namespace orvane::gralmok
