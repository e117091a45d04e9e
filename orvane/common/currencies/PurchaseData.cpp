/*
 * Books purchases into running counters and a history ordered by success time, and answers
 * questions about that history by scanning it. RegisterPurchase does not look for an earlier entry
 * with the same transaction, so a caller that must not count a payment twice asks HasTransaction
 * first. The money pools are not touched here.
 */
#include "orvane/common/currencies/PurchaseData.hpp"

#include <algorithm>

#include "log/Log.hpp"

namespace orvane::common {

ENGINE_TYPE(PurchaseData);

void PurchaseData::RegisterPurchase(int priceInCents, const std::string& name, const std::string& inGameID,
                                    const std::string& storeID, const std::string& location,
                                    const SerializedDateTime& dateInvoked,
                                    const SerializedDateTime& dateSucceeded, int gameplayTime,
                                    const std::vector<Currency>& receivedCurrencies,
                                    const std::string& transactionID) {
  iapCount.SetValue(iapCount.Value() + 1);
  iapValuesSum.SetValue(iapValuesSum.Value() + priceInCents);
  // The last-purchase fields follow the order of calls, not of dates: they describe this purchase
  // even if its success time sorts it before older entries.
  lastIapValue.SetValue(priceInCents);
  purchaseCountAfterLastIap.SetValue(0);
  lastIapTime = dateSucceeded;
  lastIapGameplayTime.SetValue(gameplayTime);
  purchaseHistory.emplace_back(priceInCents, name, inGameID, storeID, location, dateInvoked, dateSucceeded,
                               gameplayTime, receivedCurrencies, transactionID);
  // Both the append and the sort can move entries, so references into the history do not survive
  // this call.
  sortPurchaseHistory();
}

void PurchaseData::sortPurchaseHistory() {
  // The history is almost always sorted already: one entry appended at the end.
  if (std::is_sorted(purchaseHistory.begin(), purchaseHistory.end(), [](const auto& a, const auto& b) {
        return a.dateSucceeded.millisecondsSince1970 < b.dateSucceeded.millisecondsSince1970;
      }))
    return;
  // Reached only when an entry arrives out of order, such as success time 200 after 100 and 300.
  // Entries with equal times may change places, as std::sort is not stable.
  std::sort(purchaseHistory.begin(), purchaseHistory.end(), [](const auto& a, const auto& b) {
    return a.dateSucceeded.millisecondsSince1970 < b.dateSucceeded.millisecondsSince1970;
  });
}

SerializedDateTime PurchaseData::GetLastInapDateTime() const {
  logging::Warn("purchases", " PurchaseData.GetLastInapDateTime NOT IMPLEMENTED");
  if (purchaseHistory.empty()) return SerializedDateTime();
  const PurchaseHistoryEntry* earliest = nullptr;
  std::int64_t earliestMs = SerializedDateTime::MaxMilliseconds;
  for (const PurchaseHistoryEntry& entry : purchaseHistory) {
    if (entry.dateInvoked.millisecondsSince1970 < earliestMs) {
      earliestMs = entry.dateInvoked.millisecondsSince1970;
      earliest = &entry;
    }
  }
  return earliest ? earliest->dateInvoked : SerializedDateTime();
}

bool PurchaseData::HasTransaction(const std::string& transactionID) const {
  // Entries can carry an empty transaction id, and an empty argument would match them.
  if (transactionID.empty()) return false;
  return std::any_of(purchaseHistory.begin(), purchaseHistory.end(),
                     [&](const PurchaseHistoryEntry& e) { return e.transactionID == transactionID; });
}

}  // namespace orvane::common
