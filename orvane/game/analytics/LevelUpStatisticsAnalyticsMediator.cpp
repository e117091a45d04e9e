/*
 * Turns each level change of the main player into analytics reports and a gem count. The handler
 * is attached while the component is enabled; each call reads the save, sends any special report
 * for that level, then counts the gems and sends the general reports. The gem amount is worked out
 * once and used for both the counter and the currency report, so the two agree.
 */
#include "orvane/game/analytics/LevelUpStatisticsAnalyticsMediator.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/game/analytics/FTUEStatisticsController.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/game/analytics/PurchaseTiming.hpp"
#include "orvane/game/analytics/QualityLabel.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LevelUpStatisticsAnalyticsMediator);
ENGINE_TYPE(LevelUpStatisticsAnalyticsMediator);

void LevelUpStatisticsAnalyticsMediator::OnEnable() {
  PlayerSaveManager::Instance()->GetMainPlayerRPGController().OnLevelChange.Add(
      this, &LevelUpStatisticsAnalyticsMediator::OnLevelUp);
}

void LevelUpStatisticsAnalyticsMediator::OnDisable() {
  // The manager may already be gone when this component is disabled, so it is checked before
  // Instance() is used.
  if (PlayerSaveManager::hasInstance())
    PlayerSaveManager::Instance()->GetMainPlayerRPGController().OnLevelChange.RemoveOwner(this);
}

void LevelUpStatisticsAnalyticsMediator::OnLevelUp(int level) {
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  // Without a save nothing is reported and the gems of this level are not counted either.
  if (!save) return;
  GralAnalyticsController* reports = GralAnalyticsController::Instance();
  if (level == 3)
    FTUEStatisticsController::Instance()->Level3Reached();
  else if (level == 2)
    FTUEStatisticsController::Instance()->Level2Reached();
  else if (level >= 1 && level % 10 == 0) {
    const PlayerProgress& progress = save->GetPlayerProgress();
    reports->ReportLevelMilestone(level, progress.attributesStorage, progress.skillsStorage,
                                  save->GetPlayerSetup(), save->SkillUsageStatistics());
  }
  const common::PurchaseData& purchases = save->PurchaseData();
  const int timeFromLastIAP =
      PurchaseTiming::TimeFromLastIAP(purchases, cloud::CloudStatus::GetCurrentDateTime());
  common::GameplayStatistics& statistics = save->GameStatistics();
  const int gameplayTime = statistics.GetStat("gameplayTime");
  // With 900 of 3600 gameplay seconds spent in pvp this gives 25; with no gameplay time yet it
  // gives 100.
  const int pvpPercentage =
      PurchaseTiming::PvpPercentage(statistics.GetStat("gameplayTime", "pvp", "total"), gameplayTime);
  const int gems = ProgressionFormulas::GetGemsForLevel(level);
  GralStatisticsController::Instance()->GemsReceived(RewardSource::LevelUp, gems);
  reports->ReportLevelUp(level, gameplayTime, purchases.IapValuesSum(), timeFromLastIAP, pvpPercentage,
                         cloud::CloudStatus::IsEmailAuthenticated(), QualityLabel::Text());
  reports->ReportCurrencyReceived("gems", gems, GralAnalyticsController::LevelUp, std::to_string(level));
}

}  // namespace orvane::gralmok
