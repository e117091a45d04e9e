/*
 * Passes the rating prompt's display and acceptance events on to analytics. While enabled it
 * listens to two callbacks of the RaterController singleton. Each handler takes a fresh snapshot
 * of the save through Current and sends it with the name of the active scene, so nothing is stored
 * between events.
 */
#include "orvane/game/analytics/RaterAnalyticsMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/RaterController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RaterAnalyticsMediator);
ENGINE_TYPE(RaterAnalyticsMediator);

namespace {
struct RaterReport {
  int displayCount = 0;
  int gameplayTime = 0;
};
// Without a save both numbers are 0 and the report still goes out. RaterController updates its
// record before it invokes the callbacks, so displayCount already includes the display being
// reported: the first prompt reports 1.
RaterReport Current() {
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  if (!save) return {};
  return {save->RaterStats().DisplayCount, save->GameStatistics().GetStat("gameplayTime")};
}
}  // namespace

void RaterAnalyticsMediator::OnEnable() {
  // Removed by owner first, so turning the mediator off and on keeps one subscription.
  RaterController* rater = RaterController::Instance();
  rater->OnRaterDisplayed.RemoveOwner(this);
  rater->OnRaterYesClicked.RemoveOwner(this);
  rater->OnRaterDisplayed.Add(this, &RaterAnalyticsMediator::OnRaterDisplayed);
  rater->OnRaterYesClicked.Add(this, &RaterAnalyticsMediator::OnRaterYesClicked);
}

void RaterAnalyticsMediator::OnDisable() {
  // The controller may be gone before this component is disabled; then there is no subscription
  // left to remove.
  if (!RaterController::hasInstance()) return;
  RaterController::Instance()->OnRaterDisplayed.RemoveOwner(this);
  RaterController::Instance()->OnRaterYesClicked.RemoveOwner(this);
}

void RaterAnalyticsMediator::OnRaterDisplayed() {
  const RaterReport report = Current();
  GralAnalyticsController::Instance()->ReportRaterDisplayed(
      report.displayCount, engine::Scenes::Current().Active().Name(), report.gameplayTime);
}

void RaterAnalyticsMediator::OnRaterYesClicked() {
  const RaterReport report = Current();
  GralAnalyticsController::Instance()->ReportRaterYesClicked(
      report.displayCount, engine::Scenes::Current().Active().Name(), report.gameplayTime);
}

}  // namespace orvane::gralmok
