#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/cloud/client/LaunchStatisticsHooks.hpp"

namespace orvane::common {
class CommonSaveHolder;
}

namespace orvane::gralmok {

// Keeps the launch, activation and version statistics of the player save.
// The cloud client calls the pre hooks before it assigns split tests and
// the post hooks after, so split tests see the new versions and the previous
// activation time but the counts as they stood before this start or resume.
// Nothing here saves the document.
class LaunchTimeAndVersionStatisticsController : public cloud::LaunchStatisticsHooks {
 public:
  void UpdateDuringStartPreABParsing() override;
  void UpdateDuringStartPostABParsing(const common::SerializedDateTime& now) override;
  void UpdateDuringResumePreABParsing() override;
  void UpdateDuringResumePostABParsing(const common::SerializedDateTime& now) override;

  // The first, previous and current versions from the running one.
  static void RefreshVersions(common::CommonSaveHolder& save, int runningVersion);

  ENGINE_FIELDS(LaunchTimeAndVersionStatisticsController)

 private:
  static void BeforeSplitTests();
  static void AfterSplitTests(const common::SerializedDateTime& now, bool countLaunch);
};

}  // namespace orvane::gralmok
