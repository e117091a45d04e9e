/*
 * Assembles web analytics hits from plain arguments and hands them to the web client. Optional
 * parts are set only when they carry something, so an unset field stays distinct from an empty or
 * zero one. Events and transactions share the step that copies the custom dimensions, which
 * filters out indices the client does not take.
 */
#include "orvane/cloud/analytics/WebAnalyticsSender.hpp"

#include <map>
#include <string>

#include "analytics/WebAnalytics.hpp"
#include "engine/data/Scenes.hpp"

namespace orvane::cloud {
namespace {

void ApplyDimensions(const std::vector<AnalyticsDimension>* dimensions, std::map<int, std::string>& into) {
  if (!dimensions) return;
  // The map has one entry per index, so of two dimensions with the same index the later in the
  // list wins.
  for (const AnalyticsDimension& dimension : *dimensions)
    if (WebAnalyticsSender::IsSendableIndex(dimension.index)) into[dimension.index] = dimension.variant;
}

}  // namespace

bool WebAnalyticsSender::IsSendableIndex(int index) {
  // Indices start at 1, so a dimension left at its default index of 0 is not sendable.
  return index >= 1 && index <= analytics::WebAnalytics::kMaxDimensionIndex;
}

void WebAnalyticsSender::SendEvent(const std::vector<AnalyticsDimension>* dimensions,
                                   std::string_view category, std::string_view action, std::string_view label,
                                   int value, bool setScreenName) {
  analytics::WebAnalytics& client = analytics::WebAnalytics::Get();
  analytics::EventHit hit;
  hit.category = std::string(category);
  hit.action = std::string(action);
  if (setScreenName) hit.screenName = client.ScreenNameFor(engine::Scenes::Current().Active().Name());
  if (!label.empty()) hit.label = std::string(label);
  // Only -1 means no value; an event value of 0 is still sent.
  if (value != kNoValue) hit.value = value;
  ApplyDimensions(dimensions, hit.customDimensions);
  client.LogEvent(hit);
}

void WebAnalyticsSender::SendTransaction(const std::vector<AnalyticsDimension>* dimensions,
                                         std::string_view transactionId, std::string_view affiliation,
                                         float priceInDollars) {
  analytics::TransactionHit hit;
  hit.transactionId = std::string(transactionId);
  if (!affiliation.empty()) hit.affiliation = std::string(affiliation);
  hit.currencyCode = "USD";
  // The comparison is exact, so even a price of 0.01 is sent as revenue.
  if (priceInDollars != 0.0f) hit.revenue = priceInDollars;
  ApplyDimensions(dimensions, hit.customDimensions);
  analytics::WebAnalytics::Get().LogTransaction(hit);
}

std::string_view GenderLabels::GetLabel(int gender) {
  switch (gender) {
    case 0:
      return "Male";
    case 1:
      return "Female";
    default:
      return "Unknown";
  }
}

}  // namespace orvane::cloud
