/*
 * Connects the shop's button and popup events to GralIAPMediator while the component is enabled. A
 * product request is first counted and reported, then passed to the mediator with the source the
 * popup gives; an opened shop is only counted and reported. Reporting is optional: without a
 * reports object, purchases still go through.
 */
#include "orvane/game/progression/GralIAPShopMediator.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/GralIAPShopController.hpp"
#include "orvane/game/progression/IPurchaseReports.hpp"
#include "orvane/game/progression/IPurchaseScreens.hpp"
#include "orvane/game/progression/IShopPopup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralIAPShopMediator);

namespace {
std::string SceneName() {
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  return screens ? screens->ActiveSceneName() : std::string();
}
}  // namespace

void GralIAPShopMediator::OnEnable() {
  // Looked up only while still null, so a later enable reuses the pointers. Either component may
  // be absent, and its events are then not bound.
  if (!shopController_) shopController_ = GetObject().GetComponent<GralIAPShopController>();
  if (!shopPopup_) shopPopup_ = GetObject().GetComponent<IShopPopup>();
  if (shopController_)
    requestedId_ = shopController_->PurchaseRequested.Add(this, &GralIAPShopMediator::OnPurchaseRequested);
  if (shopPopup_) openedId_ = shopPopup_->ShopOpened.Add(this, &GralIAPShopMediator::OnShopOpened);
}

void GralIAPShopMediator::OnDisable() {
  if (shopController_) shopController_->PurchaseRequested.Remove(requestedId_);
  if (shopPopup_) shopPopup_->ShopOpened.Remove(openedId_);
  // The ids belong to the subscriptions just removed; the next enable obtains new ones.
  requestedId_ = openedId_ = 0;
}

std::string GralIAPShopMediator::Source() const {
  return shopPopup_ ? shopPopup_->CurrentSource() : "unknown";
}

int GralIAPShopMediator::PvpGameplayTime() {
  IPurchaseReports* reports = IPurchaseReports::Current();
  // Reads 0 when there is no reports object to ask.
  return reports ? reports->GetStatistic("gameplayTime", "pvp", "total") : 0;
}

void GralIAPShopMediator::OnPurchaseRequested(const common::IAPObject& product) {
  // Keeps its own copy of the product, which is what the purchase below is started with.
  selectedProduct_ = product;
  if (IPurchaseReports* reports = IPurchaseReports::Current()) {
    const int gameplayTime = PvpGameplayTime();
    const int count = reports->AddStatistic("IapPressed", "Analytics", "ShopUsage", 1);
    // The last argument is true only when the counter comes back as 1: a returned 1 sends true, a
    // returned 2 sends false.
    reports->ReportIAPPressed(product.GameID(), Source(), SceneName(), gameplayTime, count == 1);
  }
  if (!selectedProduct_) {
    logging::Error("purchases", "GralIAPShopMediator.OnSuccessReadTime - no IAP cached, ignoring purchase");
    return;
  }
  GralIAPMediator::Instance()->Purchase(*selectedProduct_, Source());
}

void GralIAPShopMediator::OnShopOpened() {
  // The popup is used directly for its source below, without the "unknown" fallback of Source().
  if (!shopPopup_) return;
  IPurchaseReports* reports = IPurchaseReports::Current();
  if (!reports) return;
  const int gameplayTime = PvpGameplayTime();
  const int count = reports->AddStatistic("OpenShop", "Analytics", "ShopUsage", 1);
  reports->ReportShowShop(shopPopup_->CurrentSource(), SceneName(), gameplayTime, count == 1);
}

}  // namespace orvane::gralmok
