/*
 * Checks named events and purchases, turns them into ordered JSON and appends them to the Events
 * stream of the current world's log. A refused call logs a warning and returns false; true means
 * the line was passed to the log, not that it has reached the disk.
 */
#include "analytics/EventAnalytics.hpp"

#include "log/Log.hpp"

namespace analytics {

EventAnalytics& EventAnalytics::Get() { return engine::World::Get().Service<EventAnalytics>(); }

bool EventAnalytics::CustomEvent(std::string_view name, const Parameters& parameters) {
  if (name.empty()) {
    logging::Warn("analytics", "event analytics: event without a name dropped");
    return false;
  }
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // The visit stores each value under its own JSON type, so true stays a boolean. A repeated key
  // keeps its first position but takes the last value.
  for (const auto& [key, value] : parameters)
    std::visit([&, &key = key](const auto& v) { params[key] = v; }, value);
  nlohmann::ordered_json j;
  j["name"] = name;
  j["parameters"] = std::move(params);
  AnalyticsLog::Get().Append(Stream::Events, "custom", std::move(j));
  return true;
}

bool EventAnalytics::Transaction(std::string_view productId, Decimal amount, std::string_view currency,
                                 std::string_view receipt, std::string_view signature) {
  if (productId.empty() || currency.empty()) {
    logging::Warn("analytics", "event analytics: transaction without product id or currency dropped");
    return false;
  }
  nlohmann::ordered_json j;
  j["productId"] = productId;
  // Written as text so the amount keeps its exact decimal digits.
  j["amount"] = amount.ToString();
  j["currency"] = currency;
  if (!receipt.empty()) j["receipt"] = receipt;
  if (!signature.empty()) j["signature"] = signature;
  AnalyticsLog::Get().Append(Stream::Events, "transaction", std::move(j));
  return true;
}

}  // namespace analytics
