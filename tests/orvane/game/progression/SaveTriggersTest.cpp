/*
 * Checks which game events ask the cloud for a player save, with what delay, and how often saves
 * also send statistics. In the first test each table row runs one action on a PurchaseRun of its
 * own, and the delays recorded by the run's cloud are compared with the row's list in order, so an
 * extra request fails as surely as an absent one. The second test sets the cloud's timings, starts
 * gameplay by broadcast, then saves and runs frames to cross the statistics interval, before and
 * after the save optimisation event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PurchaseFixture.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::gralmok {
namespace {

struct TriggerCase {
  const char* name;
  std::function<void(PurchaseRun&)> act;
  std::vector<float> delays;  // of the saves asked for, in order
};

TEST(SaveTriggers, WhatAsksForASaveAndWithWhichDelay) {
  const TriggerCase cases[] = {
      {"gems", [](PurchaseRun& r) { r.Player().AddCurrency("gems", 5); }, {1.0f}},
      {"points", [](PurchaseRun& r) { r.Player().AddCurrency("points", 5); }, {}},
      {"level-up paying gems",
       [](PurchaseRun& r) { r.Player().AddExperience(r.Player().ExpForNextLevel()); },
       {1.0f, 0.0f}},
      {"cloud error ends the game",
       [](PurchaseRun&) {
         // The event is the same as in the quit button row; the reason it carries alone decides
         // between no save and an immediate one.
         common::Messenger<QuitReason>::Broadcast("flowEvent_gameplayFinished", QuitReason::CloudError);
       },
       {}},
      {"quit button ends the game",
       [](PurchaseRun&) {
         common::Messenger<QuitReason>::Broadcast("flowEvent_gameplayFinished", QuitReason::QuitButton);
       },
       {0.0f}},
      {"pause in the error scene",
       [](PurchaseRun& r) {
         // Must be set before the pause, which asks for a save with delay 0 when the flag is off.
         r.cloud.inErrorScene = true;
         r.World().SetPaused(true);
       },
       {}},
      {"pause", [](PurchaseRun& r) { r.World().SetPaused(true); }, {0.0f}},
      // Raised by the rating prompt and the in-house adverts, which rank above the controller.
      {"rating prompt shown and yes",
       [](PurchaseRun&) {
         ISaveTriggerSources::Current()->RaterDisplayed.Invoke();
         ISaveTriggerSources::Current()->RaterYesClicked.Invoke();
       },
       {0.0f, 0.0f}},
      {"in-house advert shown",
       [](PurchaseRun&) { ISaveTriggerSources::Current()->InHouseAdDisplayed.Invoke("Game", "ad", true); },
       {0.0f}},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    PurchaseRun run(PurchaseTestFolder());
    // No row expects 3, so a trigger that took its delay from this setting would fail.
    run.cloud.timings.SetSaveDelay(3.0f);
    c.act(run);
    run.Frames(1);  // the end of a game saves at the end of its frame
    std::vector<float> delays;
    for (const common::PlayerSaveRequest& s : run.cloud.saves) delays.push_back(s.delaySeconds);
    EXPECT_EQ(delays, c.delays);
  }
}

TEST(SaveTriggers, RegularSaveIntervalAndStatisticsRate) {
  PurchaseRun run(PurchaseTestFolder());
  run.cloud.timings.SetRegularGameplaySaveTime(30.0f);
  run.cloud.timings.SetSaveRetryExpirationTime(100.0f);
  run.cloud.timings.SetStatisticsSaveTime(10.0f);
  common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
  run.saveController->SaveIfPossible(true, 0.0f);
  run.saveController->SaveIfPossible(true, 0.0f);
  EXPECT_EQ(run.cloud.statisticsSent, 1) << "once per StatisticsSaveTime";
  // Enough frames to get past the 10 seconds of StatisticsSaveTime, so the next save sends
  // statistics again.
  run.Frames(101);
  run.saveController->SaveIfPossible(true, 0.0f);
  EXPECT_EQ(run.cloud.statisticsSent, 2);

  common::Messenger<>::Broadcast(run.saveController->saveOptimisation);
  common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
  // The first start uses the configured 30. The start after the optimisation event gets 50, half
  // of the 100 set above as retry expiration time.
  EXPECT_EQ(run.cloud.regularIntervals, (std::vector<float>{30.0f, 50.0f}));
  run.Frames(101);
  run.saveController->SaveIfPossible(true, 0.0f);
  EXPECT_EQ(run.cloud.statisticsSent, 2) << "no statistics in optimised saving";
}

}  // namespace
}  // namespace orvane::gralmok
