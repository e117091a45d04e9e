/*
 * Builds a currency's text form and the table that ties its document member names to its getters
 * and setters.
 */
#include "orvane/common/currencies/Currency.hpp"

namespace orvane::common {

ENGINE_TYPE(Currency);

std::string Currency::ToString() const {
  return "Name:" + currencyName + " value:" + std::to_string(Value());
}

const DocumentFields<Currency>& Currency::Document() {
  // Built on the first call and shared by later ones, so callers may keep the reference.
  static const auto fields = DocumentFields<Currency>()
                                 .String("CurrencyName", &Currency::CurrencyName, &Currency::SetCurrencyName)
                                 .Via("CurrencyName()", "SetCurrencyName")
                                 .Integer("Value", &Currency::Value, &Currency::SetValue)
                                 .Via("Value()", "SetValue");
  return fields;
}

}  // namespace orvane::common
