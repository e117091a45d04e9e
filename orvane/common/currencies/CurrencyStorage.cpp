/*
 * Finds currencies by scanning the list from the front, so among duplicate names the earliest
 * record wins.
 */
#include "orvane/common/currencies/CurrencyStorage.hpp"

namespace orvane::common {

ENGINE_TYPE(CurrencyStorage);

Currency* CurrencyStorage::FindCurrency(std::string_view name) {
  for (Currency& c : availableCurrencies)
    if (c.currencyName == name) return &c;
  return nullptr;
}

const Currency* CurrencyStorage::FindCurrency(std::string_view name) const {
  return const_cast<CurrencyStorage*>(this)->FindCurrency(name);
}

Currency& CurrencyStorage::GetOrAddCurrency(std::string_view name, std::int32_t startValue) {
  if (Currency* found = FindCurrency(name)) return *found;
  // The start value counts only for a new record; an existing balance is returned untouched.
  return availableCurrencies.emplace_back(std::string(name), startValue);
}

}  // namespace orvane::common
