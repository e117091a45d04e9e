/*
 * Changes a balance only after all checks have passed, so a false result means that the amount was
 * not applied. Both calls look the currency up through ProgressionQueries::GetCurrency.
 */
#include "orvane/game/progression/CurrencyOperations.hpp"

#include <limits>

#include "log/Log.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"

namespace orvane::gralmok {

bool CurrencyOperations::TrySpend(common::CurrencyStorage& storage, std::string_view name,
                                  std::int32_t amount) {
  if (amount < 0) {
    logging::Error("progression", "Refusing to spend a negative amount {} of {}", amount, name);
    return false;
  }
  common::Currency* c = ProgressionQueries::GetCurrency(name, storage);
  // Spending the whole balance is allowed: 50 from 50 leaves 0. A shortfall returns false without
  // a log line.
  if (!c || c->Value() < amount) return false;
  c->SetValue(c->Value() - amount);
  return true;
}

bool CurrencyOperations::TryAdd(common::CurrencyStorage& storage, std::string_view name,
                                std::int32_t amount) {
  if (amount < 0) {
    logging::Error("progression", "Refusing to add a negative amount {} of {}", amount, name);
    return false;
  }
  common::Currency* c = ProgressionQueries::GetCurrency(name, storage);
  if (!c) return false;
  // The amount is taken from the limit because the sum itself could overflow. For an amount of 100
  // the highest balance that passes is 2147483547.
  if (c->Value() > std::numeric_limits<std::int32_t>::max() - amount) {
    logging::Error("progression", "Refusing to add {} to {} {}: the balance would overflow", amount,
                   c->Value(), name);
    return false;
  }
  c->SetValue(c->Value() + amount);
  return true;
}

}  // namespace orvane::gralmok
