/*
 * Feeds the first-steps controller from screen and connection events and passes the steps it
 * reaches on to analytics. The screen mediators report a load on start or a press on click, the
 * connect mediator reports the cloud start and its outcome, and FtueAnalyticsMediator listens to
 * OnStepReached and hands each step to GralAnalyticsController. No mediator here tests whether
 * something happened for the first time; that is left to the controller.
 */
#include "orvane/game/analytics/FtueMediators.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/ui/Button.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"
#include "orvane/game/analytics/QualityLabel.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(FtueAnalyticsMediator);
ENGINE_TYPE(FtueAnalyticsMediator);
ENGINE_COMPONENT(FtueConnectStatisticsMediator);
ENGINE_TYPE(FtueConnectStatisticsMediator);
ENGINE_COMPONENT(CustomisationFTUEStatisticsMediator);
ENGINE_TYPE(CustomisationFTUEStatisticsMediator);
ENGINE_COMPONENT(MenuFTUEStatisticsController);
ENGINE_TYPE(MenuFTUEStatisticsController);
ENGINE_METHOD(CustomisationFTUEStatisticsMediator, PlayClicked);

void FtueAnalyticsMediator::Subscribe() {
  if (FTUEStatisticsController* controller = GetComponent<FTUEStatisticsController>())
    controller->OnStepReached.Add(this, &FtueAnalyticsMediator::HandleStep);
}

void FtueAnalyticsMediator::Unsubscribe() {
  if (FTUEStatisticsController* controller = GetComponent<FTUEStatisticsController>())
    controller->OnStepReached.RemoveOwner(this);
}

void FtueAnalyticsMediator::HandleStep(std::string_view step, int value) {
  // QualityLabel is asked when the step arrives, not when the mediator subscribes.
  GralAnalyticsController::Instance()->ReportFTUEStep(step, value, QualityLabel::Text());
}

void FtueConnectStatisticsMediator::OnEnable() {
  // Enabling twice without a disable in between must not add the callbacks again, or one
  // connection result would be reported twice.
  if (listening) return;
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.Add(this, &FtueConnectStatisticsMediator::HandleConnectSuccess);
  actions.OnStartError.Add(this, &FtueConnectStatisticsMediator::HandleConnectError);
  listening = true;
}

void FtueConnectStatisticsMediator::OnStart() { FTUEStatisticsController::Instance()->PreConnect(); }

void FtueConnectStatisticsMediator::OnDisable() {
  // Instance() is asked for only while the wrapper exists, since at shutdown it may be gone before
  // this mediator.
  if (!cloud::CloudDataWrapper::hasInstance()) return;
  cloud::CloudDataWrapper::CloudActions& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.RemoveOwner(this);
  actions.OnStartError.RemoveOwner(this);
  listening = false;
}

void FtueConnectStatisticsMediator::HandleConnectSuccess() {
  FTUEStatisticsController::Instance()->ConnectSuccess();
}

void FtueConnectStatisticsMediator::HandleConnectError(const cloud::CloudResult& result) {
  FTUEStatisticsController::Instance()->ConnectFailed(result);
}

void CustomisationFTUEStatisticsMediator::OnCreate() {
  if (engine::ui::Button* button = GetComponent<engine::ui::Button>())
    button->onClick.Add(this, &CustomisationFTUEStatisticsMediator::PlayClicked);
  else
    logging::Warn("stats", "CustomisationFTUEStatisticsMediator: no play button on its object");
}

void CustomisationFTUEStatisticsMediator::OnStart() {
  FTUEStatisticsController::Instance()->CutomisationLoad();
}

// Runs on each click; a repeated press only raises the step's counter, as OnStepReached fires for
// the first alone.
void CustomisationFTUEStatisticsMediator::PlayClicked() {
  FTUEStatisticsController::Instance()->PlayClicked();
}

void MenuFTUEStatisticsController::OnStart() { FTUEStatisticsController::Instance()->MenuLoad(); }

}  // namespace orvane::gralmok
