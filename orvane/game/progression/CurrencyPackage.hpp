#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/Currency.hpp"

namespace orvane::gralmok {

// A conversion offer: pay the source amount, receive the result amount.
struct CurrencyPackage {
  common::Currency& ResultCurrency() { return resultCurrency; }
  const common::Currency& ResultCurrency() const { return resultCurrency; }
  common::Currency& SourceCurrency() { return sourceCurrency; }
  const common::Currency& SourceCurrency() const { return sourceCurrency; }

  common::Currency resultCurrency;
  common::Currency sourceCurrency;

  ENGINE_FIELDS(CurrencyPackage, resultCurrency, sourceCurrency)
};

}  // namespace orvane::gralmok
