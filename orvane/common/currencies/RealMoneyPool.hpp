#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/Currency.hpp"

namespace orvane::common {

// How much of one currency was bought with real money and not yet spent,
// and the US dollars behind it. The currency travels as a one-entry list.
struct RealMoneyPool {
  RealMoneyPool() = default;
  RealMoneyPool(Currency currency, float realMoney) : currency{std::move(currency)}, realMoney(realMoney) {}

  // The list's single entry; reading creates it (a default currency) when missing.
  Currency& GetCurrency();
  void SetCurrency(const Currency& c);
  std::vector<Currency>& Currency_Parsable() { return currency; }
  float RealMoney() const { return realMoney; }
  void SetRealMoney(float v) { realMoney = v; }
  // The currency's name, "Unknown" when it has none (also for a pool
  // without currencies, so every pool has a key in the save).
  std::string_view UniqueID() const;

  // The dollars behind `amount` units, capped at what the pool holds; 0 for an empty pool.
  float GetRealMoneyValue(int amount);

  std::vector<Currency> currency;
  float realMoney = 0.0f;

  ENGINE_FIELDS(RealMoneyPool, currency, realMoney)
};

}  // namespace orvane::common
