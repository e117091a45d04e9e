/*
 * Prices an amount from a list of offers: filter by currency names, sort by result amount, then
 * choose between a single offer's rate and interpolation. GetPriceForAmount relies on the
 * ascending order that sortPackageList sets up. Prices are worked out in float and rounded up at
 * the end.
 */
#include "orvane/game/progression/PartialCurrencyConverterCalculator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "log/Log.hpp"
#include "orvane/game/progression/FormulaMath.hpp"

namespace orvane::gralmok {

namespace {
float Result(const CurrencyPackage& p) { return static_cast<float>(p.resultCurrency.Value()); }
float Source(const CurrencyPackage& p) { return static_cast<float>(p.sourceCurrency.Value()); }
// Rounding up charges a started unit of the source currency in full; the limits keep huge prices
// within int.
int Ceil(float v) {
  return FormulaMath::FloorClamped(std::ceil(v), std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max());
}
}  // namespace

int PartialCurrencyConverterCalculator::getAdjustedPrice(int amount, std::vector<CurrencyPackage> packages,
                                                         std::string_view resultName,
                                                         std::string_view sourceName) {
  // FilterPackages takes the source name first, the reverse of this method's order; both are
  // string views, so a mix-up would compile.
  if (!resultName.empty() || !sourceName.empty()) packages = FilterPackages(packages, sourceName, resultName);
  return GetPriceForAmount(amount, sortPackageList(packages));
}

std::vector<CurrencyPackage> PartialCurrencyConverterCalculator::FilterPackages(
    const std::vector<CurrencyPackage>& packages, std::string_view sourceName, std::string_view resultName) {
  std::vector<CurrencyPackage> out;
  for (const CurrencyPackage& p : packages)
    if (p.resultCurrency.currencyName == resultName && p.sourceCurrency.currencyName == sourceName)
      out.push_back(p);
  return out;
}

std::vector<CurrencyPackage>& PartialCurrencyConverterCalculator::sortPackageList(
    std::vector<CurrencyPackage>& packages) {
  std::sort(packages.begin(), packages.end(), [](const CurrencyPackage& a, const CurrencyPackage& b) {
    return a.resultCurrency.Value() < b.resultCurrency.Value();
  });
  return packages;
}

int PartialCurrencyConverterCalculator::GetPriceForAmount(int amount,
                                                          const std::vector<CurrencyPackage>& sorted) {
  // An empty list prices everything at 0, so callers must rule that case out beforehand.
  if (sorted.empty()) return 0;
  const std::size_t last = sorted.size() - 1;
  if (sorted.size() == 1 || amount >= sorted[last].resultCurrency.Value())
    return getPriceForSinglePackage(amount, sorted[last]);
  // Walking down from the top finds the largest offer not above the amount, so its upper neighbour
  // is strictly larger, even among offers of equal size.
  for (std::size_t i = last; i-- > 0;)
    if (sorted[i].resultCurrency.Value() <= amount)
      return GetInterpolatedPrice(amount, sorted[i], sorted[i + 1]);
  return getPriceForSinglePackage(amount, sorted[0]);
}

int PartialCurrencyConverterCalculator::getPriceForSinglePackage(int amount, const CurrencyPackage& package) {
  // With 100 points for 10 gems, 55 points cost 5.5, rounded up to 6. The lower bound of 1
  // prevents a division by zero.
  return Ceil(static_cast<float>(amount) * Source(package) / std::max(Result(package), 1.0f));
}

int PartialCurrencyConverterCalculator::GetInterpolatedPrice(int amount, const CurrencyPackage& low,
                                                             const CurrencyPackage& high) {
  const float lowRate = Source(low) / std::max(Result(low), 1.0f);
  const float highRate = (Source(high) - Source(low)) / std::max(Result(high) - Result(low), 1.0f);
  const float d = static_cast<float>(amount) - Result(low);
  const float span = std::max(Result(high) - Result(low), 1.0f);
  // The rate slides from the low offer's own rate to the rate of the step between both offers, so
  // the price meets each offer exactly at its end. With 100 points for 10 gems and 500 for 40, 300
  // points give rates 0.1 and 0.075, adjusted 0.0875, and 10 + 200 * 0.0875 = 27.5, so 28 gems.
  const float adjusted = (highRate * d + lowRate * (span - d)) / span;
  logging::Info("progression", "Prices: low:{} high:{} adj:{}", lowRate, highRate, adjusted);
  return Ceil(Source(low) + d * adjusted);
}

}  // namespace orvane::gralmok
