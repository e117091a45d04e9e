/*
 * Measures gameplay time as spans between two clock readings and adds each span to the statistics
 * as whole seconds. The started and finished messages open and close the counting, a repeating
 * Flush cuts it into short spans, and an app pause suspends it. Two flags carry the state:
 * inGameplay lasts from start to finish, while counting is true only when a span is open. After
 * each span is added, the milestone checker is asked whether a milestone is ready.
 */
#include "orvane/game/analytics/GralGameplayStatisticsCounter.hpp"

#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/splittests/TimeMilestoneChecker.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/analytics/FTUEStatisticsController.hpp"
#include "orvane/game/analytics/GameHistoryController.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralGameplayStatisticsCounter);
ENGINE_TYPE(GralGameplayStatisticsCounter);
// InvokeRepeating and CancelInvoke refer to Flush by its name as text, so renaming the method
// means changing those strings too.
ENGINE_METHOD(GralGameplayStatisticsCounter, Flush);

namespace {
constexpr auto Count = &GralStatisticsController::Count;
constexpr std::string_view kStarted = "flowEvent_gameplayStarted";
constexpr std::string_view kFinished = "flowEvent_gameplayFinished";

}  // namespace

float GralGameplayStatisticsCounter::GameClock() const {
  return static_cast<float>(GetWorld().GetTime().time);
}

void GralGameplayStatisticsCounter::OnEnable() {
  counting = false;
  common::Messenger<>::AddListener(kStarted, this, &GralGameplayStatisticsCounter::OnGameplayStarted);
  common::Messenger<QuitReason>::AddListener(kFinished, this,
                                             &GralGameplayStatisticsCounter::OnGameplayFinished);
}

// Message names, argument types and handlers mirror OnEnable; a pair that differs would leave a
// listener registered.
void GralGameplayStatisticsCounter::OnDisable() {
  common::Messenger<>::RemoveListener(kStarted, this, &GralGameplayStatisticsCounter::OnGameplayStarted);
  common::Messenger<QuitReason>::RemoveListener(kFinished, this,
                                                &GralGameplayStatisticsCounter::OnGameplayFinished);
}

// The checker is looked up once. Without it the seconds are still counted and only the milestones
// are skipped.
void GralGameplayStatisticsCounter::OnStart() {
  milestoneChecker =
      engine::Ref<cloud::TimeMilestoneChecker>(engine::FindFirst<cloud::TimeMilestoneChecker>());
  if (!milestoneChecker) logging::Warn("stats", "GralGameplayStatisticsCounter. milestone checker not found");
}

void GralGameplayStatisticsCounter::OnGameplayStarted() {
  FTUEStatisticsController::Instance()->GameLoaded();
  // Has to come before StartCounting, which returns at once while inGameplay is false.
  inGameplay = true;
  Count(&GralStatsConfig::levelsLaunched, 1);
  StartCounting();
  GameHistoryController::Instance()->GameplayStarted();
}

void GralGameplayStatisticsCounter::OnGameplayFinished(QuitReason reason) {
  // Closes the open span first, so the last seconds are added before the history hears of the
  // finish. Clearing inGameplay afterwards keeps a later resume from counting again.
  StopCounting();
  inGameplay = false;
  GameHistoryController::Instance()->GameplayFinished(reason);
}

void GralGameplayStatisticsCounter::StartCounting() {
  // A second start during an open span would move lastStamp forward and lose the seconds not yet
  // added.
  if (counting || !inGameplay) return;
  lastStamp = GameClock();
  counting = true;
  InvokeRepeating("Flush", FlushInterval, FlushInterval);
}

void GralGameplayStatisticsCounter::StopCounting() {
  if (counting) {
    AddSeconds();
    CancelInvoke("Flush");
  }
  lastStamp = GameClock();
  counting = false;
}

void GralGameplayStatisticsCounter::Flush() {
  if (!counting) return;
  AddSeconds();
  lastStamp = GameClock();
}

// Leaves lastStamp alone, so each caller must move it afterwards or the same seconds would be
// counted twice. Every span is rounded by itself to the nearest second: 5.4 adds 5 and 5.6 adds 6.
void GralGameplayStatisticsCounter::AddSeconds() {
  Count(&GralStatsConfig::gameplayTime, static_cast<int>(std::lrint(GameClock() - lastStamp)));
  cloud::TimeMilestoneChecker* checker = milestoneChecker.Get();
  // With no listener attached, the checker is not even asked.
  if (!checker || milestoneReached.Empty() || !checker->checkIfTimeMilestoneReadyToSend()) return;
  // Passed on as the checker gives it, -1 (no further milestone) included:
  // the listener decides what a value means.
  milestoneReached.Invoke(checker->GetNextMilestone());
}

// The pause adds the open span but leaves inGameplay set. Resuming takes a new stamp, so the time
// between the two is not counted.
void GralGameplayStatisticsCounter::OnAppPause(bool paused) {
  if (paused)
    StopCounting();
  else if (inGameplay)
    StartCounting();
}

}  // namespace orvane::gralmok
