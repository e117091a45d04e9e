/*
 * Forwards the in-house advert controller's display and click notifications to the analytics
 * controller. Both end in ReportInHouseAd, whose first argument is false for a display and true
 * for a click.
 */
#include "orvane/game/adverts/InHoseAdsAnalyticsMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/analytics/GralAnalyticsController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(InHoseAdsAnalyticsMediator);
ENGINE_TYPE(InHoseAdsAnalyticsMediator);

void InHoseAdsAnalyticsMediator::Subscribe() {
  InHouseAdsController* view = MediatedComponent();
  // Without a controller there is nothing to listen to, and Unsubscribe likewise does nothing.
  if (!view) return;
  view->OnAdDisplayed.Add(this, &InHoseAdsAnalyticsMediator::OnAdDisplayed);
  view->OnAdClicked.Add(this, &InHoseAdsAnalyticsMediator::OnAdClicked);
}

void InHoseAdsAnalyticsMediator::Unsubscribe() {
  InHouseAdsController* view = MediatedComponent();
  if (!view) return;
  // Removal goes by owner, so Subscribe keeps no callback ids; a handler added there needs its own
  // removal here.
  view->OnAdDisplayed.RemoveOwner(this);
  view->OnAdClicked.RemoveOwner(this);
}

void InHoseAdsAnalyticsMediator::OnAdDisplayed(const std::string& game, const std::string& adId,
                                               bool isFirst) {
  GralAnalyticsController::Instance()->ReportInHouseAd(false, game, adId, isFirst);
}

void InHoseAdsAnalyticsMediator::OnAdClicked(const std::string& game, const std::string& adId, bool isFirst) {
  GralAnalyticsController::Instance()->ReportInHouseAd(true, game, adId, isFirst);
}

}  // namespace orvane::gralmok
