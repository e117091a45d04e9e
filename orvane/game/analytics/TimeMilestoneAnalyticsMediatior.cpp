/*
 * Turns a milestone raised by the gameplay counter into an analytics report on the player. The
 * counter is a component of the same object and is looked up at each use rather than kept.
 * Subscribe connects HandleMilestone to it, and HandleMilestone gathers level, purchases and play
 * time, sends the report and then marks the milestone as reported.
 */
#include "orvane/game/analytics/TimeMilestoneAnalyticsMediatior.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/splittests/TimeMilestoneChecker.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/PurchaseTiming.hpp"
#include "orvane/game/analytics/QualityLabel.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TimeMilestoneAnalyticsMediatior);
ENGINE_TYPE(TimeMilestoneAnalyticsMediatior);

namespace {
constexpr const char* kNoCounter = "TimeMilestoneAnalyticsMediatior.GralGameplayStatisticsCounter NOT FOUND";
}

void TimeMilestoneAnalyticsMediatior::Subscribe() {
  // A missing counter is only logged: the mediator stays in place but hears of no milestones.
  if (GralGameplayStatisticsCounter* counter = GetComponent<GralGameplayStatisticsCounter>())
    counter->milestoneReached.Add(this, &TimeMilestoneAnalyticsMediatior::HandleMilestone);
  else
    logging::Warn("stats", kNoCounter);
}

void TimeMilestoneAnalyticsMediatior::Unsubscribe() {
  if (GralGameplayStatisticsCounter* counter = GetComponent<GralGameplayStatisticsCounter>())
    counter->milestoneReached.RemoveOwner(this);
  else
    logging::Warn("stats", kNoCounter);
}

void TimeMilestoneAnalyticsMediatior::HandleMilestone(int milestone) {
  // Below 0 is the checker's "no further milestone", never a milestone.
  if (milestone < 0) return;
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  // Leaving here also skips the mark below, so a milestone met without a save is not noted as
  // reported.
  if (!save) return;
  const common::PurchaseData& purchases = save->PurchaseData();
  // The milestone is itself a play time: below it is formatted as one and set against this pvp
  // time, so both need the same unit.
  const int pvpTime = save->GameStatistics().GetStat("gameplayTime", "pvp", "total");
  GralAnalyticsController::Instance()->ReportTimeMilestone(
      PlayerSaveManager::Instance()->GetMainPlayerRPGController().Level(),
      cloud::TimeMilestoneFormatter::FormatPlayTime(milestone), purchases.IapValuesSum(),
      PurchaseTiming::TimeFromLastIAP(purchases, cloud::CloudStatus::GetCurrentDateTime()),
      PurchaseTiming::PvpPercentage(pvpTime, milestone), cloud::CloudStatus::IsEmailAuthenticated(),
      QualityLabel::Text());
  // The mark comes after the report, so a milestone is not noted before it was sent. Counter and
  // checker can each be absent, and then the report goes out unmarked.
  if (GralGameplayStatisticsCounter* counter = GetComponent<GralGameplayStatisticsCounter>())
    if (cloud::TimeMilestoneChecker* checker = counter->TimeMilestoneChecker())
      checker->saveMilestoneReported(milestone);
}

}  // namespace orvane::gralmok
