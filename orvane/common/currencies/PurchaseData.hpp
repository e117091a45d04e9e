#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/MoneyPoolStorage.hpp"
#include "orvane/common/currencies/PurchaseHistoryEntry.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::common {

// What the player bought with real money: counters, the history and the
// money pools; part of the common save.
struct PurchaseData {
  PurchaseData() : lastIapTime(0, 0.0f) {}

  // `transactionID`: the store's transaction of the purchase, kept in its
  // history entry.
  void RegisterPurchase(int priceInCents, const std::string& name, const std::string& inGameID,
                        const std::string& storeID, const std::string& location,
                        const SerializedDateTime& dateInvoked, const SerializedDateTime& dateSucceeded,
                        int gameplayTime, const std::vector<Currency>& receivedCurrencies,
                        const std::string& transactionID = {});
  // By success time, ascending.
  void sortPurchaseHistory();
  // The earliest click time of the history (what analytics has always read).
  SerializedDateTime GetLastInapDateTime() const;
  // Whether the history holds the purchase paid by that store transaction;
  // never for an empty id.
  bool HasTransaction(const std::string& transactionID) const;

  int IapCount() const { return iapCount.Value(); }
  int IapValuesSum() const { return iapValuesSum.Value(); }
  int LastIapValue() const { return lastIapValue.Value(); }
  int PurchaseCountAfterLastIap() const { return purchaseCountAfterLastIap.Value(); }
  void SetPurchaseCountAfterLastIap(int v) { purchaseCountAfterLastIap.SetValue(v); }
  const SerializedDateTime& LastIapTime() const { return lastIapTime; }
  int LastIapGameplayTime() const { return lastIapGameplayTime.Value(); }
  std::vector<PurchaseHistoryEntry>& PurchaseHistory() { return purchaseHistory; }
  MoneyPoolStorage& RealMoneyStorage() { return realMoneyStorage; }

  SafeInt iapCount;
  SafeInt iapValuesSum;
  SafeInt lastIapValue;
  SafeInt purchaseCountAfterLastIap;
  SerializedDateTime lastIapTime;
  SafeInt lastIapGameplayTime;
  std::vector<PurchaseHistoryEntry> purchaseHistory;
  MoneyPoolStorage realMoneyStorage;

  ENGINE_FIELDS(PurchaseData, iapCount, iapValuesSum, lastIapValue, purchaseCountAfterLastIap, lastIapTime,
                lastIapGameplayTime, purchaseHistory, realMoneyStorage)
};

}  // namespace orvane::common
