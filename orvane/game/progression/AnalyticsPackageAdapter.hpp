#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "analytics/GameAnalytics.hpp"

namespace orvane::gralmok {

// Forwards the game's analytics calls to the game-analytics package.
class AnalyticsPackageAdapter {
 public:
  // Begins the package's session; once per run, later calls do nothing.
  static void StartTracking();
  // A real-money transaction in US cents (half to even), item type "IAP".
  static void ForwardTransaction(std::string_view itemId, std::string_view cartType, float priceInDollars);
  static void ForwardCustomEvent(std::string_view eventId);
  static void ForwardCustomEvent(std::string_view eventId, float value);
  static void ForwardProgressionEvent(analytics::ProgressionStatus status, std::string_view level1,
                                      std::string_view level2 = {}, std::string_view level3 = {});
  static void ForwardProgressionEvent(analytics::ProgressionStatus status, std::string_view level1,
                                      int score);
  static void ForwardProgressionEvent(analytics::ProgressionStatus status, std::string_view level1,
                                      std::string_view level2, int score);
  static void ForwardProgressionEvent(analytics::ProgressionStatus status, std::string_view level1,
                                      std::string_view level2, std::string_view level3, int score);
  // A sink when `spent`, a source otherwise.
  static void ForwardResourceEvent(bool spent, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemId);
  static void ForwardErrorEvent(analytics::ErrorSeverity severity, std::string_view message);
  // Game analytics dimensions 01, 02 and 03; an absent value clears one.
  static void ForwardCustomDimensions(std::optional<std::string> dimension1,
                                      std::optional<std::string> dimension2,
                                      std::optional<std::string> dimension3);
};

}  // namespace orvane::gralmok
