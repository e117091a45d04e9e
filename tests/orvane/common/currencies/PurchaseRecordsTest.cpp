/*
 * Checks the bookkeeping of purchases made with real money. The pools remember how much was paid
 * for a currency and give a share of it back as the currency is spent, while the purchase data
 * keeps totals, the latest purchase and a history sorted by time of success.
 */
#include <gtest/gtest.h>

#include "orvane/common/currencies/PurchaseData.hpp"

namespace orvane::common {
namespace {

TEST(MoneyPools, SpendingTakesMoneyAtTheAveragePriceCappedAtThePool) {
  MoneyPoolStorage pools;
  EXPECT_FLOAT_EQ(pools.AddToPool(Currency("gems", 1000), 9.99f), 9.99f);
  // 1000 gems cost 9.99, so 100 of them carry 9.99 * 100 / 1000 = 0.999. That leaves 900 gems and
  // 8.991 in the pool.
  EXPECT_NEAR(pools.TakeFromPool(Currency("gems", 100)), 0.999f, 1e-5f);
  RealMoneyPool* gems = pools["gems"];
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->GetCurrency().Value(), 900);
  EXPECT_NEAR(gems->RealMoney(), 8.991f, 1e-5f);
  // Only 900 gems are left, so a request for 2000 takes the remaining 8.991 and empties the pool
  // without going negative.
  EXPECT_NEAR(pools.TakeFromPool(Currency("gems", 2000)), 8.991f, 1e-5f);
  EXPECT_EQ(gems->GetCurrency().Value(), 0);
  EXPECT_NEAR(gems->RealMoney(), 0.0f, 1e-5f);

  EXPECT_EQ(pools.TakeFromPool(Currency("points", 10)), 0.0f) << "earned, never bought";
  EXPECT_EQ(pools["points"], nullptr);
  EXPECT_EQ(pools["Gems"], nullptr) << "names compare exactly";

  // With no currency there is no average price, so the value is 0 and not a division by zero. The
  // money in the pool is left as it was.
  RealMoneyPool empty(Currency("coins", 0), 5.0f);
  EXPECT_EQ(empty.GetRealMoneyValue(10), 0.0f);
  EXPECT_EQ(empty.RealMoney(), 5.0f);
  EXPECT_EQ(RealMoneyPool().UniqueID(), "Unknown");
  EXPECT_EQ(RealMoneyPool(Currency("", 1), 1.0f).UniqueID(), "Unknown");
}

TEST(PurchaseData, RegisteringCountsSortsAndKeepsTheEntryFindable) {
  PurchaseData data;
  // Starts above zero so that the reset by a registered purchase can be seen.
  data.SetPurchaseCountAfterLastIap(4);
  // Neither list is in time order, which separates the order of registration from the order of
  // dates.
  const SerializedDateTime clicks[] = {{3000, 0}, {1000, 0}, {2000, 0}};
  const SerializedDateTime successes[] = {{3500, 0}, {1500, 0}, {2500, 0}};
  const std::string transactions[] = {"SIM-1", "SIM-2", "SIM-3"};
  for (int i = 0; i < 3; ++i)
    data.RegisterPurchase(99 + i, "Pack", "gems1", "store.gems1", "Menu", clicks[i], successes[i], 10 * i,
                          {Currency("gems", 100)}, transactions[i]);
  EXPECT_EQ(data.IapCount(), 3);
  EXPECT_EQ(data.IapValuesSum(), 99 + 100 + 101);
  EXPECT_EQ(data.LastIapValue(), 101);
  EXPECT_EQ(data.PurchaseCountAfterLastIap(), 0);
  // "Last" means registered last: the third purchase succeeded at 2500, although the first has the
  // later time of 3500.
  EXPECT_EQ(data.LastIapTime(), successes[2]);
  EXPECT_EQ(data.LastIapGameplayTime(), 20);
  ASSERT_EQ(data.PurchaseHistory().size(), 3u);
  // Sorted by success the times are 1500, 2500, 3500, so the history holds purchases 1, 2, 0 by
  // their index in the arrays.
  EXPECT_EQ(data.PurchaseHistory()[0].DateSucceeded(), successes[1]);
  EXPECT_EQ(data.PurchaseHistory()[2].DateSucceeded(), successes[0]);
  EXPECT_EQ(data.GetLastInapDateTime(), clicks[1]) << "the earliest click, as it has always been read";
  // The third purchase has moved to position 1. Its id, built from the store product and the click
  // time, and its transaction must have moved with it.
  const std::string id = PurchaseHistoryEntry::MakeUniqueID("store.gems1", clicks[2]);
  EXPECT_EQ(data.PurchaseHistory()[1].UniqueID(), id);
  EXPECT_EQ(data.PurchaseHistory()[1].TransactionID(), "SIM-3");
  EXPECT_TRUE(data.HasTransaction("SIM-3"));
  EXPECT_FALSE(data.HasTransaction("SIM-4"));
  data.RegisterPurchase(99, "Pack", "gems1", "store.gems1", "Menu", {5000, 0}, {5500, 0}, 0, {});
  EXPECT_FALSE(data.HasTransaction("")) << "an entry without its transaction matches none";
}

}  // namespace
}  // namespace orvane::common
