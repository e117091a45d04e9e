/*
 * Collects the economy's three converter slots and lets the calculator price points in gems, once
 * at least one slot is known to convert that way.
 */
#include "orvane/game/progression/PartialCurrencyConverterCalculatorHelper.hpp"

#include "log/Log.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/PartialCurrencyConverterCalculator.hpp"

namespace orvane::gralmok {

int PartialCurrencyConverterCalculatorHelper::getAdjustedPrice(int points) {
  EconomyConfig& economy = GameConfigManager::Instance()->Get<EconomyConfig>();
  // The slots are copied, so filtering and sorting leave the configuration untouched.
  std::vector<CurrencyPackage> offers = {economy.converterSlot1, economy.converterSlot2,
                                         economy.converterSlot3};
  // Without an offer the missing points would cost nothing.
  if (PartialCurrencyConverterCalculator::FilterPackages(offers, "gems", "points").empty()) {
    logging::Warn("progression", "No gems-to-points offer is configured; missing points cannot be bought");
    // A negative value stands apart from the price 0 that a request for 0 points can give.
    return -1;
  }
  return PartialCurrencyConverterCalculator::getAdjustedPrice(points, std::move(offers), "points", "gems");
}

}  // namespace orvane::gralmok
