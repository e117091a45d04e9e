/*
 * Fills a history entry from one purchase and derives its unique id from two of the values.
 */
#include "orvane/common/currencies/PurchaseHistoryEntry.hpp"

namespace orvane::common {

ENGINE_TYPE(PurchaseHistoryEntry);

// The parameters are moved into the members, so the unique id reads this->storeID: the parameter
// of that name is already emptied. This relies on storeID being declared before uniqueID, since
// members initialise in declaration order.
PurchaseHistoryEntry::PurchaseHistoryEntry(int priceInCents, std::string name, std::string inGameID,
                                           std::string storeID, std::string location,
                                           SerializedDateTime dateInvoked, SerializedDateTime dateSucceeded,
                                           int gameplayTime, std::vector<Currency> receivedCurrencies,
                                           std::string transactionID)
    : priceInCents(priceInCents),
      name(std::move(name)),
      inGameID(std::move(inGameID)),
      storeID(std::move(storeID)),
      location(std::move(location)),
      dateInvoked(dateInvoked),
      dateSucceeded(dateSucceeded),
      gameplayTime(gameplayTime),
      receivedCurrencies(std::move(receivedCurrencies)),
      uniqueID(MakeUniqueID(this->storeID, dateInvoked)),
      transactionID(std::move(transactionID)) {}

std::string PurchaseHistoryEntry::MakeUniqueID(const std::string& storeID,
                                               const SerializedDateTime& dateInvoked) {
  // Joined without a separator; two purchases of one store id whose click times give the same text
  // share an id.
  return storeID + dateInvoked.ToString();
}

}  // namespace orvane::common
