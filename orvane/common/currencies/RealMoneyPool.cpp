/*
 * Holds one currency in a list that may be empty, and prices units of it at the pool's average.
 */
#include "orvane/common/currencies/RealMoneyPool.hpp"

#include <algorithm>

namespace orvane::common {

ENGINE_TYPE(RealMoneyPool);

Currency& RealMoneyPool::GetCurrency() {
  if (currency.empty()) currency.emplace_back();
  return currency.front();
}

void RealMoneyPool::SetCurrency(const Currency& c) {
  if (currency.empty())
    currency.push_back(c);
  else
    currency.front() = c;
}

std::string_view RealMoneyPool::UniqueID() const {
  if (currency.empty() || currency.front().currencyName.empty()) return "Unknown";
  return currency.front().currencyName;
}

float RealMoneyPool::GetRealMoneyValue(int amount) {
  const int poolAmount = GetCurrency().Value();
  // Avoids dividing by zero; any dollars left in such a pool are not handed out.
  if (poolAmount == 0) return 0.0f;
  // With 100 units and 10 dollars, 30 units give 3, while 150 would give 15 and are capped at 10.
  return std::min(realMoney, static_cast<float>(amount) * (realMoney / static_cast<float>(poolAmount)));
}

}  // namespace orvane::common
