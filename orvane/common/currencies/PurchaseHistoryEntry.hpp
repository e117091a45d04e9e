#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/Currency.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::common {

// One rewarded real-money purchase of the player's history.
struct PurchaseHistoryEntry {
  // Both dates at the default time.
  PurchaseHistoryEntry() : dateInvoked(0, 0.0f), dateSucceeded(0, 0.0f) {}
  PurchaseHistoryEntry(int priceInCents, std::string name, std::string inGameID, std::string storeID,
                       std::string location, SerializedDateTime dateInvoked, SerializedDateTime dateSucceeded,
                       int gameplayTime, std::vector<Currency> receivedCurrencies,
                       std::string transactionID = {});

  // The store id followed by the click time's text: what tells one purchase
  // from another across saves.
  static std::string MakeUniqueID(const std::string& storeID, const SerializedDateTime& dateInvoked);

  int PriceInCents() const { return priceInCents; }
  const std::string& Name() const { return name; }
  const std::string& InGameID() const { return inGameID; }
  const std::string& StoreID() const { return storeID; }
  const std::string& Location() const { return location; }
  const SerializedDateTime& DateInvoked() const { return dateInvoked; }
  const SerializedDateTime& DateSucceeded() const { return dateSucceeded; }
  int GameplayTime() const { return gameplayTime; }
  const std::vector<Currency>& ReceivedCurrencies() const { return receivedCurrencies; }
  const std::string& UniqueID() const { return uniqueID; }
  const std::string& TransactionID() const { return transactionID; }

  int priceInCents = 0;
  std::string name;
  std::string inGameID;
  std::string storeID;
  std::string location;
  SerializedDateTime dateInvoked;
  SerializedDateTime dateSucceeded;
  int gameplayTime = 0;
  std::vector<Currency> receivedCurrencies;
  std::string uniqueID;
  // The store's transaction that paid for it: what tells, after a crash,
  // whether a payment the store hands over again was already granted.
  // Empty in entries written before it was kept.
  std::string transactionID;

  ENGINE_FIELDS(PurchaseHistoryEntry, priceInCents, name, inGameID, storeID, location, dateInvoked,
                dateSucceeded, gameplayTime, receivedCurrencies, uniqueID, transactionID)
};

}  // namespace orvane::common
