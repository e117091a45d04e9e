#pragma once
// The game analytics service: design, progression, resource, business and
// error events, three custom dimensions and the start of tracking.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/AnalyticsLog.hpp"

namespace analytics {

enum class ProgressionStatus : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlow : std::int32_t { Undefined = 0, Source = 1, Sink = 2 };
enum class ErrorSeverity : std::int32_t {
  Undefined = 0,
  Debug = 1,
  Info = 2,
  Warning = 3,
  Error = 4,
  Critical = 5
};

std::string_view ToString(ProgressionStatus s);
std::string_view ToString(ResourceFlow f);
std::string_view ToString(ErrorSeverity s);

class GameAnalytics {
 public:
  static constexpr int kMaxDesignIdParts = 5;

  static GameAnalytics& Get();  // the current world's service

  // Begins the session; events sent before it are still written, marked
  // "beforeStart", as a real service would drop or hold them.
  void StartTracking();
  bool Tracking() const { return tracking_; }

  // An id of 1 to 5 non-empty parts separated by ':'. Other ids are written
  // too, with the reason a real service would refuse them ("invalid").
  void DesignEvent(std::string_view eventId);
  void DesignEvent(std::string_view eventId, float value);
  void ProgressionEvent(ProgressionStatus status, std::string_view level1, std::string_view level2 = {},
                        std::string_view level3 = {}, std::optional<int> score = std::nullopt);
  void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                     std::string_view itemId);
  void BusinessEvent(std::string_view currency, int amountInCents, std::string_view itemType,
                     std::string_view itemId, std::string_view cartType);
  void ErrorEvent(ErrorSeverity severity, std::string_view message);

  // Dimensions 01, 02 and 03 (no value: unset); events carry the current ones.
  void SetCustomDimension01(std::optional<std::string> value) { dimensions_[0] = std::move(value); }
  void SetCustomDimension02(std::optional<std::string> value) { dimensions_[1] = std::move(value); }
  void SetCustomDimension03(std::optional<std::string> value) { dimensions_[2] = std::move(value); }
  const std::optional<std::string>& CustomDimension(int number) const;  // 1..3

 private:
  void Write(std::string_view type, nlohmann::ordered_json fields, std::string_view invalid = {});
  void Design(std::string_view eventId, std::optional<float> value);

  bool tracking_ = false;
  std::array<std::optional<std::string>, 3> dimensions_;
};

}  // namespace analytics
