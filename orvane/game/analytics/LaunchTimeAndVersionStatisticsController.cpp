/*
 * Updates versions, activation times and launch counts directly in the common save, in two halves
 * that run around the split test assignment. Start and resume share both halves and differ only in
 * whether a launch is counted. The first half must run before the second, because it keeps the old
 * activation time that the second overwrites.
 */
#include "orvane/game/analytics/LaunchTimeAndVersionStatisticsController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LaunchTimeAndVersionStatisticsController);
ENGINE_TYPE(LaunchTimeAndVersionStatisticsController);

namespace {
common::CommonSaveHolder* Save() { return common::CommonSaveManager::Instance()->SaveHolder(); }
}  // namespace

void LaunchTimeAndVersionStatisticsController::RefreshVersions(common::CommonSaveHolder& save,
                                                               int runningVersion) {
  common::AppUsageStatistics& app = save.AppStatistics();
  if (app.FirstVersion == 0) app.FirstVersion = runningVersion;
  // CurrentVersion still holds the value stored by the preceding call here, so this copy has to
  // come before the assignment below.
  if (runningVersion != app.LastVersion) app.LastVersion = app.CurrentVersion;
  app.CurrentVersion = runningVersion;
}

void LaunchTimeAndVersionStatisticsController::BeforeSplitTests() {
  common::CommonSaveHolder* save = Save();
  if (!save) return;
  RefreshVersions(*save, common::VersionUtils::CurrentIndexedVersion());
  common::GameplayStatistics& statistics = save->GameStatistics();
  // With activations at 1000 and then 5000, this stores 1000 as the last time before
  // AfterSplitTests sets the current one to 5000.
  statistics.SetStatLong("lastActivationTime", statistics.GetStatLong("currentActivationTime"));
}

void LaunchTimeAndVersionStatisticsController::AfterSplitTests(const common::SerializedDateTime& now,
                                                               bool countLaunch) {
  common::CommonSaveHolder* save = Save();
  // Without a save holder the whole half is skipped, so neither the time nor the counts change.
  if (!save) return;
  common::GameplayStatistics& statistics = save->GameStatistics();
  statistics.SetStatLong("currentActivationTime", now.MillisecondsSince1970());
  statistics.AddToStat("appActivationCount", 1);
  if (countLaunch) statistics.AddToStat("appLaunchCount", 1);
}

void LaunchTimeAndVersionStatisticsController::UpdateDuringStartPreABParsing() { BeforeSplitTests(); }

void LaunchTimeAndVersionStatisticsController::UpdateDuringStartPostABParsing(
    const common::SerializedDateTime& now) {
  AfterSplitTests(now, true);
}

void LaunchTimeAndVersionStatisticsController::UpdateDuringResumePreABParsing() { BeforeSplitTests(); }

void LaunchTimeAndVersionStatisticsController::UpdateDuringResumePostABParsing(
    const common::SerializedDateTime& now) {
  AfterSplitTests(now, false);
}

}  // namespace orvane::gralmok
