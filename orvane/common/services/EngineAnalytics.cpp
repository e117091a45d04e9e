/*
 * Passes custom events and transactions unchanged to the service that EventAnalytics::Get()
 * returns, fetched anew on each call, and hands back its bool result without retrying or logging.
 */
#include "orvane/common/services/EngineAnalytics.hpp"

namespace orvane::common {

bool EngineAnalytics::SendCustomEvent(std::string_view name, const analytics::Parameters& parameters) {
  return analytics::EventAnalytics::Get().CustomEvent(name, parameters);
}

bool EngineAnalytics::SendTransaction(std::string_view productId, analytics::Decimal amount,
                                      std::string_view currency, std::string_view receipt,
                                      std::string_view signature) {
  return analytics::EventAnalytics::Get().Transaction(productId, amount, currency, receipt, signature);
}

}  // namespace orvane::common
