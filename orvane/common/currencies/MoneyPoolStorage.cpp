/*
 * Keeps each pool's units and dollars moving together, so that units taken out carry their share
 * of the money with them.
 */
#include "orvane/common/currencies/MoneyPoolStorage.hpp"

#include <algorithm>

namespace orvane::common {

ENGINE_TYPE(MoneyPoolStorage);

RealMoneyPool* MoneyPoolStorage::operator[](std::string_view currencyName) {
  for (RealMoneyPool& pool : moneyPools)
    if (pool.GetCurrency().currencyName == currencyName) return &pool;
  return nullptr;
}

float MoneyPoolStorage::AddToPool(const Currency& currency, float realMoney) {
  if (RealMoneyPool* pool = (*this)[currency.currencyName]) {
    Currency& held = pool->GetCurrency();
    held.SetValue(held.Value() + currency.Value());
    pool->realMoney = std::max(0.0f, pool->realMoney + realMoney);
    return pool->realMoney;
  }
  moneyPools.emplace_back(Currency(currency.currencyName, currency.Value()), realMoney);
  return realMoney;
}

float MoneyPoolStorage::TakeFromPool(const Currency& currency) {
  RealMoneyPool* pool = (*this)[currency.currencyName];
  if (!pool) return 0.0f;
  // Priced before the units are lowered, because the average divides by the units still held: 25
  // of 100 units backed by 10 dollars are worth 2.5, leaving 75 units and 7.5 dollars.
  const float worth = pool->GetRealMoneyValue(currency.Value());
  pool->realMoney -= worth;
  Currency& held = pool->GetCurrency();
  // Taking more than is held leaves 0 units, not a negative amount.
  held.SetValue(std::max(0, held.Value() - currency.Value()));
  return worth;
}

}  // namespace orvane::common
