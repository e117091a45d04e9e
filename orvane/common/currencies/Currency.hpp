#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::common {

// A named whole amount: a player's balance of one currency, or an amount of
// it in an offer, a reward or a payment. Names compare exactly.
struct Currency {
  Currency() = default;
  Currency(std::string name, std::int32_t value) : currencyName(std::move(name)), currencyValue(value) {}

  const std::string& CurrencyName() const { return currencyName; }
  void SetCurrencyName(std::string name) { currencyName = std::move(name); }
  std::int32_t Value() const { return currencyValue.Value(); }
  void SetValue(std::int32_t v) { currencyValue.SetValue(v); }

  // "Name:gems value:5"
  std::string ToString() const;

  std::string currencyName;
  SafeInt currencyValue;

  // The members this carries in the cloud documents, in their order.

  static const DocumentFields<Currency>& Document();

  ENGINE_FIELDS(Currency, currencyName, currencyValue)
};

}  // namespace orvane::common
