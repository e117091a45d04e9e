#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/Currency.hpp"

namespace orvane::common {

// A player's currencies in the order they were added. The storage owns the
// records: a caller changes a balance through the record it was handed.
// Appending may move the records, so callers hold them only briefly.
struct CurrencyStorage {
  std::vector<Currency>& AvailableCurrencies() { return availableCurrencies; }
  const std::vector<Currency>& AvailableCurrencies() const { return availableCurrencies; }

  // The first currency of that name, or null.
  Currency* FindCurrency(std::string_view name);
  const Currency* FindCurrency(std::string_view name) const;
  // The currency of that name, appended with `startValue` when missing.
  Currency& GetOrAddCurrency(std::string_view name, std::int32_t startValue);

  std::vector<Currency> availableCurrencies;

  ENGINE_FIELDS(CurrencyStorage, availableCurrencies)
};

}  // namespace orvane::common
