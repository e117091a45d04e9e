#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "analytics/EventAnalytics.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/analytics/AnalyticsDimension.hpp"
#include "orvane/cloud/analytics/QualitySegmentationSettings.hpp"

namespace orvane::common {
struct AppliedABTests;
}

namespace orvane::cloud {

class ABTestSetup;

// The one way the game's reports reach the three analytics services (web
// hits, named events, game analytics events), and the keeper of the custom
// dimensions: the player's split-test variants and the quality level. Every
// call goes on at once, in the order made; the dispatcher adds nothing but
// the dimensions of web hits.
class AnalyticsController : public engine::Component {
 public:
  static constexpr std::string_view ABTestAuthed = "ABTestAuthed";
  static constexpr std::string_view ID = "ID";
  static constexpr std::string_view Variant = "Variant";
  static constexpr std::string_view Quality = "Quality";

  AnalyticsController() = default;
  AnalyticsController(const AnalyticsController& o) : Component(o) {}
  AnalyticsController& operator=(const AnalyticsController&) { return *this; }

  // Begins the game analytics package's session, before any report.
  void OnCreate() override;
  void OnStart() override;

  // The one on `owner`'s object, else the first in the scene; null when none.
  static AnalyticsController* FindFor(const engine::Component& owner);

  void SendEventHit(std::string_view category, std::string_view action, std::string_view label, int value);
  void SendCustomEvent(std::string_view eventName, const analytics::Parameters& parameters);
  void SendGACusomEvent(std::string_view eventId);
  void SendGACusomEvent(std::string_view eventId, float value);
  void SendGAResourceEvent(bool isSink, std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId);
  void SendTransaction(std::string_view productId, std::string_view affiliation, float priceInDollars);

  // Null until the split tests were parsed once.
  const std::vector<AnalyticsDimension>* Dimensions() const { return dimensions ? &*dimensions : nullptr; }
  // The data holder's settings, taken on first use; their defaults without.
  const QualitySegmentationSettings& QualitySegmentation();
  void AddQualityDimensionIfNeeded();

  // Rebuilds the dimensions from the applied tests and the setup (either may
  // be null) and reports every one of them.
  void BuildDimensions(const common::AppliedABTests* appliedTests, const ABTestSetup* setup);

  ENGINE_FIELDS(AnalyticsController)

 private:
  void OnSplitTestsParsed();
  bool HasQualityDimension() const;
  void SendDimensions();
  void ReportDimension(const AnalyticsDimension& dimension);

  std::optional<std::vector<AnalyticsDimension>> dimensions;
  const QualitySegmentationSettings* qualitySegmentation_ = nullptr;
  QualitySegmentationSettings defaultSegmentation_;
};

}  // namespace orvane::cloud
