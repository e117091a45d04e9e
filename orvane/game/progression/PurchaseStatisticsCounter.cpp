/*
 * Tracks how much real money stands behind the currencies a player holds. A rewarded purchase adds
 * its price to the pools of the rewarded currencies and an entry to the history. Spending takes
 * worth out of the pools, and converting one currency into another moves it between them. Apart
 * from Records, the methods work on the PurchaseData passed in.
 */
#include "orvane/game/progression/PurchaseStatisticsCounter.hpp"

#include "log/Log.hpp"
#include "orvane/common/currencies/PriceInCents.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

common::PurchaseData* PurchaseStatisticsCounter::Records() {
  // The result points into the save record, so fetch it again after the save may have been
  // replaced.
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  return save ? &save->PurchaseData() : nullptr;
}

bool PurchaseStatisticsCounter::RegisterRewardedPurchase(common::PurchaseData& data,
                                                         const common::IAPResponse& response,
                                                         const common::SerializedDateTime& succeeded) {
  if (!response.iapObject) {
    logging::Error("purchases", "A rewarded purchase without a product is not recorded");
    return false;
  }
  const common::IAPObject& product = *response.iapObject;
  const std::vector<common::Currency>& rewards = product.Rewards();
  // The price is split evenly by number of rewards, not by their amounts: 9.00 dollars over 3
  // rewards gives 3.00 each. An empty list divides by 1 to avoid a division by zero; no pool
  // changes then, but the history entry is still written.
  const float share = product.PriceInDollars() / static_cast<float>(rewards.empty() ? 1 : rewards.size());
  for (const common::Currency& reward : rewards) CurrencyPackBoughtForRealMoney(data, reward, share);
  const common::IAPStatisticsParams& stats = response.statisticsParams;
  // The history takes the full price, not the share.
  data.RegisterPurchase(common::PriceInCents(product.PriceInDollars()), product.DisplayName(),
                        product.GameID(), product.StoreID(), stats.location, stats.purchaseClickedTime,
                        succeeded, stats.gameplayTime, rewards, response.transactionID);
  return true;
}

void PurchaseStatisticsCounter::CurrencyPackBoughtForRealMoney(common::PurchaseData& data,
                                                               const common::Currency& currency,
                                                               float dollars) {
  data.RealMoneyStorage().AddToPool(currency, dollars);
}

float PurchaseStatisticsCounter::ItemBought(common::PurchaseData& data,
                                            const std::vector<common::Currency>& costs) {
  float worth = 0.0f;
  for (const common::Currency& cost : costs) worth += data.RealMoneyStorage().TakeFromPool(cost);
  // Counts once per call, however many currencies were paid and even if their pools held no money.
  data.SetPurchaseCountAfterLastIap(data.PurchaseCountAfterLastIap() + 1);
  return worth;
}

float PurchaseStatisticsCounter::CurrencyPackBoughtForAnotherCurrency(common::PurchaseData& data,
                                                                      const common::Currency& result,
                                                                      const common::Currency& paid) {
  // The amount taken is the amount added, so a conversion creates no money: if the paid gems were
  // worth 2.50, the result enters its pool with 2.50. The purchase count stays as it is.
  const float money = data.RealMoneyStorage().TakeFromPool(paid);
  data.RealMoneyStorage().AddToPool(result, money);
  return money;
}

}  // namespace orvane::gralmok
