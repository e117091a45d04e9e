/*
 * Describes how a conversion offer appears in documents: one table maps its two currencies, the
 * other gives the key that identifies it. Each is built on the first call and shared afterwards.
 */
#include "orvane/game/progression/CurrencyPackage.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(CurrencyPackage);

const common::DocumentFields<CurrencyPackage>& CurrencyPackage::Document() {
  static const auto fields =
      common::DocumentFields<CurrencyPackage>()
          .Record("ResultCurrency", &CurrencyPackage::resultCurrency, common::Currency::Document())
          .Via("ResultCurrency()")
          .Record("SourceCurrency", &CurrencyPackage::sourceCurrency, common::Currency::Document())
          .Via("SourceCurrency()");
  return fields;
}

const common::DocumentKey<CurrencyPackage>& CurrencyPackage::DocumentKey() {
  // The amounts are not part of the key, so two offers with the same pair of names but different
  // prices count as the same package.
  static const auto key =
      common::DocumentKey<CurrencyPackage>()
          .Part({"ResultCurrency", "CurrencyName"},
                [](const CurrencyPackage& p) -> std::string_view { return p.resultCurrency.CurrencyName(); })
          .Part({"SourceCurrency", "CurrencyName"},
                [](const CurrencyPackage& p) -> std::string_view { return p.sourceCurrency.CurrencyName(); });
  return key;
}

}  // namespace orvane::gralmok
