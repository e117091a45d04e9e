#pragma once
#include <string_view>
#include <vector>

#include "orvane/game/progression/CurrencyPackage.hpp"

namespace orvane::gralmok {

// Prices an amount of one currency in another from conversion offers: at an
// offer's own rate below the smallest and beyond the largest offer, sliding
// between neighbouring offers' rates in between.
class PartialCurrencyConverterCalculator {
 public:
  // With either name given, only the offers from `sourceName` to `resultName`.
  static int getAdjustedPrice(int amount, std::vector<CurrencyPackage> packages, std::string_view resultName,
                              std::string_view sourceName);
  static std::vector<CurrencyPackage> FilterPackages(const std::vector<CurrencyPackage>& packages,
                                                     std::string_view sourceName,
                                                     std::string_view resultName);
  // By result amount, ascending.
  static std::vector<CurrencyPackage>& sortPackageList(std::vector<CurrencyPackage>& packages);
  static int GetPriceForAmount(int amount, const std::vector<CurrencyPackage>& sorted);
  static int getPriceForSinglePackage(int amount, const CurrencyPackage& package);
  static int GetInterpolatedPrice(int amount, const CurrencyPackage& low, const CurrencyPackage& high);
};

}  // namespace orvane::gralmok
