#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/RealMoneyPool.hpp"

namespace orvane::common {

// The money pools, one per currency name: spending takes amount and money
// out at the pool's average price; a conversion moves money along.
struct MoneyPoolStorage {
  std::vector<RealMoneyPool>& MoneyPools() { return moneyPools; }
  // The first pool of that name (exact comparison), or null.
  RealMoneyPool* operator[](std::string_view currencyName);

  // Returns the pool's money afterwards (never below 0 for an existing pool).
  float AddToPool(const Currency& currency, float realMoney);
  // Returns the money taken with the currency; 0 without a pool.
  float TakeFromPool(const Currency& currency);

  std::vector<RealMoneyPool> moneyPools;

  ENGINE_FIELDS(MoneyPoolStorage, moneyPools)
};

}  // namespace orvane::common
