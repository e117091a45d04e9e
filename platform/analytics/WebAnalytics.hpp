#pragma once
// The web analytics client: event hits, transaction hits, custom dimensions
// by index and screen names. Hits are written to the analytics log.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/AnalyticsLog.hpp"

namespace analytics {

struct EventHit {
  std::string category;
  std::string action;
  std::optional<std::string> label;
  std::optional<std::int64_t> value;
  std::optional<std::string> screenName;
  std::map<int, std::string> customDimensions;  // index -> value
};

struct TransactionHit {
  std::string transactionId;
  std::optional<std::string> affiliation;
  std::optional<double> revenue;
  std::optional<double> tax;
  std::optional<double> shipping;
  std::string currencyCode = "USD";
  std::map<int, std::string> customDimensions;
};

struct WebAnalyticsSettings {
  std::string trackingCode = "UA-00000000-1";
  std::string levelPrefix;  // screen name = prefix + level name + postfix
  std::string levelPostfix;
};

class WebAnalytics {
 public:
  static constexpr int kMaxDimensionIndex = 200;

  WebAnalytics() = default;
  explicit WebAnalytics(WebAnalyticsSettings settings) : settings_(std::move(settings)) {}

  static WebAnalytics& Get();  // the current world's client

  const WebAnalyticsSettings& Settings() const { return settings_; }
  void SetSettings(WebAnalyticsSettings s) { settings_ = std::move(s); }
  std::string ScreenNameFor(std::string_view levelName) const;

  // False (with a log line, nothing written) for a hit the service would
  // refuse: no category or action, no transaction id, a dimension index
  // outside 1..200.
  bool LogEvent(const EventHit& hit);
  bool LogTransaction(const TransactionHit& hit);
  void LogScreen(std::string_view screenName);

 private:
  WebAnalyticsSettings settings_;
};

}  // namespace analytics
