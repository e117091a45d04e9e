#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/currencies/Currency.hpp"

namespace orvane::common {

// One product sold for real money and what it grants.
struct IAPObject {
  IAPObject() = default;
  IAPObject(std::string gameID, std::string iosID, std::string androidID, std::string displayName,
            std::vector<Currency> rewards)
      : gameID(std::move(gameID)),
        iosID(std::move(iosID)),
        androidID(std::move(androidID)),
        displayName(std::move(displayName)),
        rewards(std::move(rewards)) {}

  const std::string& GameID() const { return gameID; }
  const std::string& IosID() const { return iosID; }
  const std::string& AndroidID() const { return androidID; }
  const std::string& DisplayName() const { return displayName; }
  float PriceInDollars() const { return priceInDollars; }
  const std::vector<Currency>& Rewards() const { return rewards; }
  // The id in the store this build sells through.
  const std::string& StoreID() const { return androidID; }

  std::string gameID;
  std::string iosID;
  std::string androidID;
  std::string displayName;
  float priceInDollars = 0.0f;
  std::vector<Currency> rewards;

  // The members this carries in the cloud documents, in their order.

  static const DocumentFields<IAPObject>& Document();

  ENGINE_FIELDS(IAPObject, gameID, iosID, androidID, displayName, priceInDollars, rewards)
};

}  // namespace orvane::common
