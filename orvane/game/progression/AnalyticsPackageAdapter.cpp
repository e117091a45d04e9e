/*
 * Turns static calls into events on the object that GameAnalytics::Get() returns; it is fetched on
 * each call, so the adapter keeps no state of its own. The transaction, resource and dimension
 * calls reshape their arguments: dollars become cents, a flag becomes a flow direction, and three
 * values go to three setters. The other methods pass theirs on, with empty views for progression
 * levels the caller did not name.
 */
#include "orvane/game/progression/AnalyticsPackageAdapter.hpp"

#include <string>

#include "orvane/common/currencies/PriceInCents.hpp"

namespace orvane::gralmok {

using analytics::GameAnalytics;

void AnalyticsPackageAdapter::ForwardTransaction(std::string_view itemId, std::string_view cartType,
                                                 float priceInDollars) {
  // A price of 4.99 goes out as 499. The currency is fixed to USD, so an amount in another
  // currency has to be converted before the call.
  GameAnalytics::Get().BusinessEvent("USD", common::PriceInCents(priceInDollars), "IAP", itemId, cartType);
}

void AnalyticsPackageAdapter::ForwardCustomEvent(std::string_view eventId) {
  GameAnalytics::Get().DesignEvent(eventId);
}

void AnalyticsPackageAdapter::ForwardCustomEvent(std::string_view eventId, float value) {
  GameAnalytics::Get().DesignEvent(eventId, value);
}

void AnalyticsPackageAdapter::ForwardProgressionEvent(analytics::ProgressionStatus status,
                                                      std::string_view level1, std::string_view level2,
                                                      std::string_view level3) {
  GameAnalytics::Get().ProgressionEvent(status, level1, level2, level3);
}

void AnalyticsPackageAdapter::ForwardProgressionEvent(analytics::ProgressionStatus status,
                                                      std::string_view level1, int score) {
  // The score is the fifth argument, so levels 2 and 3 need empty views to hold their places.
  GameAnalytics::Get().ProgressionEvent(status, level1, {}, {}, score);
}

void AnalyticsPackageAdapter::ForwardProgressionEvent(analytics::ProgressionStatus status,
                                                      std::string_view level1, std::string_view level2,
                                                      int score) {
  GameAnalytics::Get().ProgressionEvent(status, level1, level2, {}, score);
}

void AnalyticsPackageAdapter::ForwardProgressionEvent(analytics::ProgressionStatus status,
                                                      std::string_view level1, std::string_view level2,
                                                      std::string_view level3, int score) {
  GameAnalytics::Get().ProgressionEvent(status, level1, level2, level3, score);
}

void AnalyticsPackageAdapter::ForwardResourceEvent(bool spent, std::string_view currency, float amount,
                                                   std::string_view itemType, std::string_view itemId) {
  // The direction lies in the flow alone: spending 50 is a Sink with amount 50, and the amount is
  // not negated here.
  GameAnalytics::Get().ResourceEvent(spent ? analytics::ResourceFlow::Sink : analytics::ResourceFlow::Source,
                                     currency, amount, itemType, itemId);
}

void AnalyticsPackageAdapter::StartTracking() { GameAnalytics::Get().StartTracking(); }

void AnalyticsPackageAdapter::ForwardErrorEvent(analytics::ErrorSeverity severity, std::string_view message) {
  GameAnalytics::Get().ErrorEvent(severity, message);
}

void AnalyticsPackageAdapter::ForwardCustomDimensions(std::optional<std::string> dimension1,
                                                      std::optional<std::string> dimension2,
                                                      std::optional<std::string> dimension3) {
  GameAnalytics& ga = GameAnalytics::Get();
  // All three setters run on every call, so a caller that changes one dimension must pass the
  // other two again or they are cleared.
  ga.SetCustomDimension01(std::move(dimension1));
  ga.SetCustomDimension02(std::move(dimension2));
  ga.SetCustomDimension03(std::move(dimension3));
}

}  // namespace orvane::gralmok
