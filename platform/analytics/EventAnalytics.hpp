#pragma once
// The event analytics service: named events with a parameter dictionary and
// real-money transactions.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/AnalyticsLog.hpp"
#include "analytics/Decimal.hpp"

namespace analytics {

using ParameterValue = std::variant<std::string, std::int64_t, double, bool>;
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;  // in the order given

class EventAnalytics {
 public:
  static EventAnalytics& Get();  // the current world's service

  // False (logged, nothing written) for an empty event name.
  bool CustomEvent(std::string_view name, const Parameters& parameters = {});
  // False for an empty product id or currency. The store's receipt and its
  // signature, when given, travel with the report for the service to verify.
  bool Transaction(std::string_view productId, Decimal amount, std::string_view currency,
                   std::string_view receipt = {}, std::string_view signature = {});
};

}  // namespace analytics
