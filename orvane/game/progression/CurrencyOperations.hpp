#pragma once
#include <cstdint>
#include <string_view>

#include "orvane/common/currencies/CurrencyStorage.hpp"

namespace orvane::gralmok {

// How play raises and lowers a player's balances. "points" and "gems" exist
// from their first use; other names only when the storage holds them.
// Negative amounts are refused (a negative spend would be a gift), and so is
// an add that would leave the 32-bit range; both with a log line.
class CurrencyOperations {
 public:
  static bool TrySpend(common::CurrencyStorage& storage, std::string_view name, std::int32_t amount);
  static bool TryAdd(common::CurrencyStorage& storage, std::string_view name, std::int32_t amount);
};

}  // namespace orvane::gralmok
