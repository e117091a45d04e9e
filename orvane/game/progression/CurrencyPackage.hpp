#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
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

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<CurrencyPackage>& Document();
  // A package is known by its two currency names.
  static const common::DocumentKey<CurrencyPackage>& DocumentKey();

  ENGINE_FIELDS(CurrencyPackage, resultCurrency, sourceCurrency)
};

}  // namespace orvane::gralmok
