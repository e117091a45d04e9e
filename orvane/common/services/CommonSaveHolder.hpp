#pragma once
#include <cstdint>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/PurchaseData.hpp"
#include "orvane/common/services/AppUsageStatistics.hpp"
#include "orvane/common/services/AppliedABTests.hpp"
#include "orvane/common/services/GameplayStatistics.hpp"
#include "orvane/common/services/UniversalStatisticsStorage.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::common {

// The common part of the player save: when it was written, the split tests
// applied, the purchases, and the app, gameplay and in-house advert
// statistics. Every record is held by value, so a save read into a holder
// always has an object to fill.
class CommonSaveHolder : public engine::Asset {
 public:
  // Stamps the creation date with the current moment (SaveCreationClock)
  // and returns its milliseconds: a written save carries when it was written.
  std::int64_t SaveCreationTime();
  // The milliseconds of the creation date; its time zone stays.
  void SetSaveCreationTime(std::int64_t milliseconds) {
    saveCreationTime.SetMillisecondsSince1970(milliseconds);
  }
  const SerializedDateTime& SaveCreationDate() const { return saveCreationTime; }

  AppliedABTests& AppliedTests() { return appliedTests; }
  void SetAppliedTests(AppliedABTests tests) { appliedTests = std::move(tests); }
  common::PurchaseData& PurchaseData() { return purchaseData; }
  AppUsageStatistics& AppStatistics() { return appStatistics; }
  GameplayStatistics& GameStatistics() { return gameStatistics; }
  UniversalStatisticsStorage& InhouseAdsDisplayStatistics() { return inhouseAdsDisplayStatistics; }

  // Records 7 to 12 of the player save document.
  static const DocumentFields<CommonSaveHolder>& Document();

  SerializedDateTime saveCreationTime;  // a new holder: now, on the local clock
  AppliedABTests appliedTests;
  common::PurchaseData purchaseData;
  AppUsageStatistics appStatistics;
  GameplayStatistics gameStatistics;
  UniversalStatisticsStorage inhouseAdsDisplayStatistics;

  ENGINE_FIELDS(CommonSaveHolder, saveCreationTime, appliedTests, purchaseData, appStatistics, gameStatistics,
                inhouseAdsDisplayStatistics)
};

}  // namespace orvane::common
