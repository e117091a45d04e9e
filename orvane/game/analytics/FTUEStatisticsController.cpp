/*
 * Reports the first steps of a player to the OnStepReached listeners, with the active seconds so
 * far. Two separate counts keep steps from repeating: ReportStep counts in the save, while the
 * "New" steps count in the stored settings and need no save.
 */
#include "orvane/game/analytics/FTUEStatisticsController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/Log.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/analytics/QualityLabel.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(FTUEStatisticsController);
ENGINE_TYPE(FTUEStatisticsController);

std::string QualityLabel::Text() {
  return std::string(QualityLabelPrefix) + std::to_string(engine::QualitySettings::Current().Level());
}

namespace {
constexpr std::string_view kAnalytics = "Analytics";
engine::StoredSettings& Stored() { return engine::World::Get().Service<engine::StoredSettings>(); }
}  // namespace

void FTUEStatisticsController::OnEnable() {
  activationCounter =
      engine::Ref<ActivationTimeStatisticCounter>(engine::FindFirst<ActivationTimeStatisticCounter>());
  if (!activationCounter)
    logging::Warn("stats", "FTUEStatisticsController.ActivationTimeStatisticCounter not found!");
}

// Saves the running seconds first; otherwise the total would lack the time since the last periodic
// save.
int FTUEStatisticsController::TotalActiveTime() {
  if (ActivationTimeStatisticCounter* counter = activationCounter.Get()) counter->SaveActiveTime();
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  return save ? save->GameStatistics().GetStat("activeTimeTotal") : 0;
}

void FTUEStatisticsController::ReportStep(std::string_view step) {
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  // The step is counted before the listeners are looked at, so one reached while nobody listens is
  // used up and not reported later.
  if (!save || save->GameStatistics().AddToStat(step, 1, kAnalytics, FtueStatType) != 1) return;
  if (OnStepReached.Empty()) return;
  OnStepReached.Invoke(step, step == "PreConnect" || step == "PreConnectNew" ? 0 : TotalActiveTime());
}

void FTUEStatisticsController::PreConnect() {
  const int count = Stored().GetInt(PreconnectPrefKey, 0);
  if (count == 0 && !OnStepReached.Empty()) OnStepReached.Invoke("PreConnectNew", 0);
  // Raised even when nobody listened, so "PreConnectNew" can go out only on the first call.
  Stored().SetInt(PreconnectPrefKey, count + 1);
}

// With a new save on the same stored settings "ConnectSuccess" is reported again, but
// "ConnectSuccessNew" is not.
void FTUEStatisticsController::ConnectSuccess() {
  ReportStep("ConnectSuccess");
  const int count = Stored().GetInt(ConnectSuccessPrefKey, 0);
  if (count == 0 && !OnStepReached.Empty()) OnStepReached.Invoke("ConnectSuccessNew", TotalActiveTime());
  Stored().SetInt(ConnectSuccessPrefKey, count + 1);
}

void FTUEStatisticsController::ConnectFailed(const cloud::CloudResult&) { ReportStep("ConnectFailed"); }

}  // namespace orvane::gralmok
