#pragma once
#include <string_view>

#include "analytics/Decimal.hpp"
#include "analytics/EventAnalytics.hpp"

namespace orvane::common {

// Forwards to the engine's analytics of the current world.
class EngineAnalytics {
 public:
  static bool SendCustomEvent(std::string_view name, const analytics::Parameters& parameters);
  // The receipt and signature go on with the report: the service checks the
  // purchase with them.
  static bool SendTransaction(std::string_view productId, analytics::Decimal amount,
                              std::string_view currency, std::string_view receipt,
                              std::string_view signature);
};

}  // namespace orvane::common
