/*
 * Passes game reports on to web hits, engine analytics and the game analytics package, and keeps
 * the list of custom dimensions. The list is rebuilt from the applied split tests, their setup and
 * the quality level whenever the split tests are parsed. Web hits read the list at the moment of
 * sending, so a hit sent before the list exists carries no dimensions. The game analytics package
 * instead gets its three dimensions pushed once at the end of each rebuild.
 */
#include "orvane/cloud/analytics/AnalyticsController.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/analytics/WebAnalyticsSender.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/cloud/splittests/ABTestSetupManager.hpp"
#include "orvane/cloud/splittests/ABtest.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/EngineAnalytics.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/progression/AnalyticsPackageAdapter.hpp"

namespace orvane::cloud {

ENGINE_COMPONENT(AnalyticsController);
ENGINE_TYPE(AnalyticsController);

using gralmok::AnalyticsPackageAdapter;

AnalyticsController* AnalyticsController::FindFor(const engine::Component& owner) {
  // A controller on the owner's own object wins over one found elsewhere in the scene.
  if (AnalyticsController* own = owner.GetComponent<AnalyticsController>()) return own;
  return engine::FindFirst<AnalyticsController>();
}

// The package starts with the app; until then it would drop (or hold) every
// event, the first-time steps of a new player among them.
void AnalyticsController::OnCreate() { AnalyticsPackageAdapter::StartTracking(); }

void AnalyticsController::OnStart() {
  // This event is what triggers the rebuild; nothing else in this class starts one.
  CloudDataWrapper::Instance()->Actions().OnABTestsParsed.Add(this, &AnalyticsController::OnSplitTestsParsed);
}

void AnalyticsController::SendEventHit(std::string_view category, std::string_view action,
                                       std::string_view label, int value) {
  // The final true makes the hit carry a screen name taken from the active scene.
  WebAnalyticsSender::SendEvent(Dimensions(), category, action, label, value, true);
}

void AnalyticsController::SendCustomEvent(std::string_view eventName,
                                          const analytics::Parameters& parameters) {
  common::EngineAnalytics::SendCustomEvent(eventName, parameters);
}

void AnalyticsController::SendGACusomEvent(std::string_view eventId) {
  AnalyticsPackageAdapter::ForwardCustomEvent(eventId);
}

void AnalyticsController::SendGACusomEvent(std::string_view eventId, float value) {
  AnalyticsPackageAdapter::ForwardCustomEvent(eventId, value);
}

void AnalyticsController::SendGAResourceEvent(bool isSink, std::string_view currency, float amount,
                                              std::string_view itemType, std::string_view itemId) {
  AnalyticsPackageAdapter::ForwardResourceEvent(isSink, currency, amount, itemType, itemId);
}

// One purchase goes to all three services. Only the web hit is given the dimensions here, and only
// engine analytics needs the price converted to a decimal.
void AnalyticsController::SendTransaction(std::string_view productId, std::string_view affiliation,
                                          float priceInDollars) {
  WebAnalyticsSender::SendTransaction(Dimensions(), productId, affiliation, priceInDollars);
  common::EngineAnalytics::SendTransaction(productId, analytics::Decimal::FromFloat(priceInDollars), "USD",
                                           {}, {});
  AnalyticsPackageAdapter::ForwardTransaction(productId, affiliation, priceInDollars);
}

// The pointer is cached after the first look-up, so later calls neither search nor warn again, and
// settings that reach the data holder after a fallback are not picked up.
const QualitySegmentationSettings& AnalyticsController::QualitySegmentation() {
  if (!qualitySegmentation_) {
    qualitySegmentation_ = common::CommonDataHolder::Instance()->GetConfig<QualitySegmentationSettings>();
    if (!qualitySegmentation_) {
      logging::Warn("cloud", "No QualitySegmentationSettings in the data holder; its defaults are used.");
      // Points into this very object. The copy constructor copies no members, so a copy looks the
      // settings up itself and never points at another controller's defaults.
      qualitySegmentation_ = &defaultSegmentation_;
    }
  }
  return *qualitySegmentation_;
}

void AnalyticsController::OnSplitTestsParsed() {
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  // Without a save the split tests are skipped, but the quality dimension is still added and
  // reported.
  BuildDimensions(save ? &save->AppliedTests() : nullptr, &ABTestSetupManager::Instance()->AbTestSetup());
}

void AnalyticsController::BuildDimensions(const common::AppliedABTests* appliedTests,
                                          const ABTestSetup* setup) {
  // Replaces any former list, so parsing the tests again adds no duplicates. The reference stays
  // good through the quality step below, because that appends to this same vector once the
  // optional is filled.
  std::vector<AnalyticsDimension>& list = dimensions.emplace();
  if (appliedTests && setup) {
    for (const common::AppliedABTest& applied : appliedTests->AppliedTests) {
      // A player put in no variant of a test gets no dimension for it.
      if (ABtest::IsNoneVariant(applied.AppliedVariant)) continue;
      const ABtest* test = nullptr;
      // Setup entries may be null and are skipped; the first entry with the applied id wins.
      for (const ABtest* candidate : setup->Abtests())
        if (candidate && candidate->id == applied.Id) {
          test = candidate;
          break;
        }
      // A test that was applied to the player but is absent from the setup has no indices to
      // report under, so it is dropped.
      if (!test) continue;
      list.emplace_back(test->analyticsDimension, applied.AppliedVariant, applied.Id,
                        test->gameAnalyticsDimension);
    }
  }
  // Must come before the index check and the sending, so that both cover the quality dimension
  // too.
  AddQualityDimensionIfNeeded();
  for (const AnalyticsDimension& dimension : list)
    if (!WebAnalyticsSender::IsSendableIndex(dimension.index))
      logging::Warn("cloud",
                    "Split test {} has no web analytics dimension index ({}); web hits leave it out.",
                    dimension.id, dimension.index);
  SendDimensions();
}

bool AnalyticsController::HasQualityDimension() const {
  if (!dimensions) return false;
  // Matched by id and not by index, because a split test may use the same index as the quality
  // level.
  for (const AnalyticsDimension& dimension : *dimensions)
    if (dimension.id == Quality) return true;
  return false;
}

void AnalyticsController::AddQualityDimensionIfNeeded() {
  const QualitySegmentationSettings& settings = QualitySegmentation();
  if (!settings.SegmentByQuality || HasQualityDimension()) return;
  // This method is public and may run before the split tests are parsed, so it may have to create
  // the list itself. It only appends; nothing is reported until the next rebuild.
  if (!dimensions) dimensions.emplace();
  // With the default settings and quality level 3 this adds variant "Quality3" with id "Quality",
  // web index 1 and game analytics index 1.
  dimensions->emplace_back(settings.GoogleAnalyticsIndex,
                           std::string(Quality) + std::to_string(engine::QualitySettings::Current().Level()),
                           std::string(Quality), settings.GameAnalyticsIndex);
}

// Needs a filled optional, which BuildDimensions guarantees. A dimension with game analytics index
// 2 lands in array slot 1, while one with index 0 gets no slot but is still reported as an event.
// When two share an index the later one wins, so the quality level, appended last, replaces a
// split test there. Slots nobody claims are forwarded empty.
void AnalyticsController::SendDimensions() {
  std::array<std::optional<std::string>, 3> gameDimensions;
  for (const AnalyticsDimension& dimension : *dimensions) {
    if (dimension.gameAnalyticsIndex >= 1 && dimension.gameAnalyticsIndex <= 3)
      gameDimensions[static_cast<std::size_t>(dimension.gameAnalyticsIndex - 1)] = dimension.variant;
    ReportDimension(dimension);
  }
  AnalyticsPackageAdapter::ForwardCustomDimensions(gameDimensions[0], gameDimensions[1], gameDimensions[2]);
}

void AnalyticsController::ReportDimension(const AnalyticsDimension& dimension) {
  SendCustomEvent(ABTestAuthed, {{std::string(ID), dimension.id}, {std::string(Variant), dimension.variant}});
  // The parts are joined by colons: id "shop", web index 4 and variant "B" give
  // "ABTestAuthed:shop:4:B".
  SendGACusomEvent(std::string(ABTestAuthed) + ":" + dimension.id + ":" + std::to_string(dimension.index) +
                   ":" + dimension.variant);
}

}  // namespace orvane::cloud
