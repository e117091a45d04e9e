/*
 * Turns event, transaction and screen hits into ordered JSON objects and appends them to the web
 * stream of the analytics log. Event and transaction hits are checked first, and one that fails is
 * logged as a warning and leaves no record. Nothing is kept between hits: the settings serve only
 * to build screen names.
 */
#include "analytics/WebAnalytics.hpp"

#include "log/Log.hpp"

namespace analytics {
namespace {

// Bounds are inclusive: 1 and 200 pass, 0 and 201 fail. One bad index drops the whole hit, and an
// empty map passes.
bool DimensionsValid(const std::map<int, std::string>& dims) {
  for (const auto& [index, value] : dims) {
    if (index < 1 || index > WebAnalytics::kMaxDimensionIndex) {
      logging::Warn("analytics", "web analytics: custom dimension index {} outside 1..{}, hit dropped", index,
                    WebAnalytics::kMaxDimensionIndex);
      return false;
    }
  }
  return true;
}

nlohmann::ordered_json Dimensions(const std::map<int, std::string>& dims) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // The map runs in numeric order and ordered_json keeps insertion order, so index 2 is written
  // before 10 although the keys are text.
  for (const auto& [index, value] : dims) j[std::to_string(index)] = value;
  return j;
}

}  // namespace

WebAnalytics& WebAnalytics::Get() { return engine::World::Get().Service<WebAnalytics>(); }

std::string WebAnalytics::ScreenNameFor(std::string_view levelName) const {
  std::string s = settings_.levelPrefix;
  s.append(levelName);
  s += settings_.levelPostfix;
  return s;
}

bool WebAnalytics::LogEvent(const EventHit& hit) {
  if (hit.category.empty() || hit.action.empty()) {
    logging::Warn("analytics", "web analytics: event hit without category or action dropped");
    return false;
  }
  if (!DimensionsValid(hit.customDimensions)) return false;
  nlohmann::ordered_json j;
  j["category"] = hit.category;
  j["action"] = hit.action;
  if (hit.label) j["label"] = *hit.label;
  // Tests presence, not the number: a value set to 0 is written, an unset one leaves no key.
  if (hit.value) j["value"] = *hit.value;
  if (hit.screenName) j["screenName"] = *hit.screenName;
  if (!hit.customDimensions.empty()) j["customDimensions"] = Dimensions(hit.customDimensions);
  AnalyticsLog::Get().Append(Stream::Web, "event", std::move(j));
  return true;
}

bool WebAnalytics::LogTransaction(const TransactionHit& hit) {
  if (hit.transactionId.empty()) {
    logging::Warn("analytics", "web analytics: transaction hit without transaction id dropped");
    return false;
  }
  if (!DimensionsValid(hit.customDimensions)) return false;
  nlohmann::ordered_json j;
  j["transactionId"] = hit.transactionId;
  if (hit.affiliation) j["affiliation"] = *hit.affiliation;
  if (hit.revenue) j["revenue"] = *hit.revenue;
  if (hit.tax) j["tax"] = *hit.tax;
  if (hit.shipping) j["shipping"] = *hit.shipping;
  // Not optional like the amounts: written even when no revenue is given.
  j["currencyCode"] = hit.currencyCode;
  if (!hit.customDimensions.empty()) j["customDimensions"] = Dimensions(hit.customDimensions);
  AnalyticsLog::Get().Append(Stream::Web, "transaction", std::move(j));
  return true;
}

void WebAnalytics::LogScreen(std::string_view screenName) {
  nlohmann::ordered_json j;
  j["screenName"] = screenName;
  AnalyticsLog::Get().Append(Stream::Web, "screen", std::move(j));
}

}  // namespace analytics
