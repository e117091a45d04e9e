#include "orvane/game/progression/GralIAPMediator.hpp"

#include "log/Log.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/common/currencies/PurchaseHistoryEntry.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/game/progression/ExtendedIAPParams.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"
#include "orvane/game/progression/IPurchaseReports.hpp"
#include "orvane/game/progression/IPurchaseScreens.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralIAPMediator);
ENGINE_METHOD(GralIAPMediator, EndPurchase);

namespace {
constexpr const char* kTag = "purchases";
constexpr float kEndDelay = 2.0f;

common::SerializedDateTime BackendNow() {
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  return cloud ? cloud->GetCurrentDateTime() : common::SerializedDateTime();
}

std::string ActiveSceneName() {
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  return screens ? screens->ActiveSceneName() : std::string();
}

// The product's one reward currency; null (logged) for none or several.
const common::Currency* SingleReward(const common::IAPResponse& response) {
  if (!response.iapObject) {
    logging::Error(kTag, "Purchase of an unknown product: nothing to grant");
    return nullptr;
  }
  const std::vector<common::Currency>& rewards = response.iapObject->Rewards();
  if (rewards.size() > 1) logging::Error(kTag, "More than one reward for iap!");
  if (rewards.empty()) logging::Error(kTag, "No reward for iap!");
  return rewards.size() == 1 ? &rewards.front() : nullptr;
}
}  // namespace

void GralIAPMediator::OnCreate() {
  common::Messenger<>::AddListener("flowEvent_gameplayStarted", this, &GralIAPMediator::OnGameplayStarted);
  common::Messenger<QuitReason>::AddListener("flowEvent_gameplayFinished", this,
                                             &GralIAPMediator::OnGameplayFinished);
  recoveredId_ =
      common::IAPWrapper::Instance()->PurchaseRecovered.Add(this, &GralIAPMediator::OnPurchaseRecovered);
}

void GralIAPMediator::OnDestroy() {
  Unsubscribe();
  UnsubscribeSaveResults();
  if (common::IAPWrapper::hasInstance())
    common::IAPWrapper::Instance()->PurchaseRecovered.Remove(recoveredId_);
  common::Messenger<>::RemoveListener("flowEvent_gameplayStarted", this, &GralIAPMediator::OnGameplayStarted);
  common::Messenger<QuitReason>::RemoveListener("flowEvent_gameplayFinished", this,
                                                &GralIAPMediator::OnGameplayFinished);
}

PlayerRPGController& GralIAPMediator::RpgController() {
  if (!rpgController_) rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  return *rpgController_;
}

void GralIAPMediator::SetCachedIapResponse(std::optional<common::IAPResponse> response) {
  logging::Info(kTag, "Setting cachedRespoccs is null: {}", response ? "False" : "True");
  cachedIapResponse_ = std::move(response);
}

bool GralIAPMediator::Purchase(const common::IAPObject& product, std::string_view source) {
  if (isIAPProcessing_) {
    logging::Warn(kTag, "Purchase of '{}' refused: a purchase is already processing", product.GameID());
    return false;
  }
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  if (screens) screens->ShowSimpleLoading("");

  common::IAPWrapper* wrapper = common::IAPWrapper::Instance();
  cachedIapError_.reset();
  SetCachedIapResponse(std::nullopt);
  successId_ = wrapper->PurchaseSucceeded.Add(this, &GralIAPMediator::OnPurchaseSuccess);
  failedId_ = wrapper->PurchaseFailed.Add(this, &GralIAPMediator::OnPurchaseFailed);
  waitingForBillingResponse_ = true;
  isIAPProcessing_ = true;
  showRewardOnSave_ = true;

  if (inGameplay_) {
    if (screens)
      customisationId_ = screens->CustomisationLoaded.Add(this, &GralIAPMediator::OnCustomisationLoaded);
    waitingForCustomisationLoad_ = true;
    network::NetworkFacade::Disconnect();
  }
  if (cloud) cloud->CancelSave(false);

  common::IAPStatisticsParams statistics;
  if (IPurchaseReports* reports = IPurchaseReports::Current())
    statistics.gameplayTime = reports->GetStatistic("gameplayTime", "total", "total");
  statistics.location = ActiveSceneName();
  statistics.source = std::string(source);
  statistics.purchaseClickedTime = BackendNow();
  statistics.qualityName = "Quality" + std::to_string(screens ? screens->QualityLevel() : 0);

  ExtendedIAPParams extended;
  network::IGameModeSource* modes = common::Seam<network::IGameModeSource>::Current();
  const GameMode mode = modes ? modes->CurrentGameMode() : GameMode::none;
  extended.mode = std::string(engine::EnumName(mode));
  extended.playerLevel = RpgController().Level();

  if (!wrapper->purchase(product, statistics, extended.ToJson()))
    OnPurchaseFailed(common::IAPError{common::IAPErrorType::BillingError, product});
  return true;
}

void GralIAPMediator::Unsubscribe() {
  if (common::IAPWrapper::hasInstance()) {
    common::IAPWrapper* wrapper = common::IAPWrapper::Instance();
    wrapper->PurchaseSucceeded.Remove(successId_);
    wrapper->PurchaseFailed.Remove(failedId_);
  }
  successId_ = failedId_ = 0;
  waitingForBillingResponse_ = false;
}

void GralIAPMediator::OnPurchaseSuccess(const common::IAPResponse& response) {
  Unsubscribe();
  SetCachedIapResponse(response);
  cachedIapError_.reset();
  if (!waitingForCustomisationLoad_) ProcessPurchaseSuccess();
}

void GralIAPMediator::OnPurchaseFailed(const common::IAPError& error) {
  Unsubscribe();
  cachedIapError_ = error;
  SetCachedIapResponse(std::nullopt);
  if (!waitingForCustomisationLoad_) ProcessPurchaseFailed();
}

void GralIAPMediator::OnCustomisationLoaded(QuitReason) {
  if (IPurchaseScreens* screens = IPurchaseScreens::Current())
    screens->CustomisationLoaded.Remove(customisationId_);
  customisationId_ = 0;
  waitingForCustomisationLoad_ = false;
  if (!waitingForBillingResponse_) ProcessPurchaseResponse();
}

void GralIAPMediator::ProcessPurchaseResponse() {
  if (cachedIapResponse_)
    ProcessPurchaseSuccess();
  else if (cachedIapError_)
    ProcessPurchaseFailed();
  else
    logging::Error(kTag, "ProcessPurchaseResponse. NO CACHED RESPONSE FOUND");
}

void GralIAPMediator::ProcessPurchaseSuccess() {
  if (!cachedIapResponse_) return;
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (screens) screens->HidePopup(PurchasePopupType::Shop);
  logging::Info(kTag, "mediator success");
  if (screens) screens->ShowSimpleLoading("Saving purchase...");
  OnPurchaseSucceeded.Invoke();
  const common::IAPResponse response = *cachedIapResponse_;
  GrantReward(response);
  // Without a product there is nothing for the records to take.
  if (response.iapObject) OnPurchaseRewarded.Invoke(response);
  SubscribeSaveResults();
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) cloud->ForceSave(true);
}

void GralIAPMediator::GrantReward(const common::IAPResponse& response) {
  const common::Currency* reward = SingleReward(response);
  if (!reward) return;
  if (reward->currencyName != "gems" && reward->currencyName != "points") {
    logging::Warn(kTag, "Reward currency '{}' is not granted", reward->currencyName);
    return;
  }
  RpgController().AddCurrency(reward->currencyName, reward->Value());
}

void GralIAPMediator::ShowRewardPopup(const common::IAPResponse& response) {
  const common::Currency* reward = SingleReward(response);
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (!reward || !screens) return;
  if (reward->currencyName == "gems")
    screens->ShowResourcesReceived(PurchasePopupType::GemsReceived, reward->Value());
  else if (reward->currencyName == "points")
    screens->ShowResourcesReceived(PurchasePopupType::PointsReceived, reward->Value());
}

void GralIAPMediator::SubscribeSaveResults() {
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  if (!cloud) return;
  saveSuccessId_ = cloud->OnForceSaveSuccess.Add(this, &GralIAPMediator::OnSaveSucceeded);
  saveErrorId_ = cloud->OnSaveError.Add(this, &GralIAPMediator::OnSaveFailed);
}

void GralIAPMediator::UnsubscribeSaveResults() {
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) {
    cloud->OnForceSaveSuccess.Remove(saveSuccessId_);
    cloud->OnSaveError.Remove(saveErrorId_);
  }
  saveSuccessId_ = saveErrorId_ = 0;
}

void GralIAPMediator::OnSaveSucceeded() {
  UnsubscribeSaveResults();
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (screens) screens->HideSimpleLoading();
  if (showRewardOnSave_ && cachedIapResponse_) ShowRewardPopup(*cachedIapResponse_);
  Invoke("EndPurchase", kEndDelay);
}

void GralIAPMediator::EndPurchase() {
  isIAPProcessing_ = false;
  cachedIapError_.reset();
  SetCachedIapResponse(std::nullopt);
}

void GralIAPMediator::OnSaveFailed(const cloud::CloudResult& result) {
  UnsubscribeSaveResults();
  if (IPurchaseScreens* screens = IPurchaseScreens::Current()) screens->HideSimpleLoading();
  // The reward is granted in memory and the pending record stays until a
  // save carrying it succeeds; holding every later save back would lose it.
  isIAPProcessing_ = false;
  SetCachedIapResponse(std::nullopt);
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current())
    cloud->LoadErrorHandlingScene(cloud::CloudErrorSource::IAPSave, result);
}

void GralIAPMediator::ProcessPurchaseFailed() {
  logging::Info(kTag, "mediator ProcessPurchaseFailed");
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (screens) screens->HideSimpleLoading();
  isIAPProcessing_ = false;
  if (!screens || !cachedIapError_ || cachedIapError_->errorType != common::IAPErrorType::BillingError)
    return;
  CustomInfo info;
  info.description = "Payment failed. Please try again";
  info.okText = "OK";
  info.closeVisible = false;
  info.okCloses = true;
  screens->ShowCustomInfo(PurchasePopupType::CustomInfoPopupType, std::move(info));
}

void GralIAPMediator::OnPurchaseRecovered(const common::IAPResponse&) { ProcessPendingPurchase(); }

void GralIAPMediator::ProcessPendingPurchase() {
  if (isIAPProcessing_) return;
  const std::optional<common::IAPPrefsSaveCacheManager::Params> pending =
      common::IAPPrefsSaveCacheManager::GetIAPSaveParams();
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  if (!pending || !save) return;
  isIAPProcessing_ = true;
  if (save->PurchaseData().HasPurchase(pending->uniqueID)) {
    // Granted before; only the save that carries it is missing.
    logging::Info(kTag, "Pending purchase '{}' is in the save already; saving it", pending->productID);
    showRewardOnSave_ = false;
    SubscribeSaveResults();
    if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) cloud->ForceSave(true);
    return;
  }
  logging::Info(kTag, "Granting the pending purchase '{}' ({})", pending->productID, pending->transactionID);
  common::IAPResponse response;
  if (common::CommonIAPConfig* config = common::IAPWrapper::Instance()->GetCommonIAPConfig())
    response.iapObject = config->getIAPObjectByStoreID(pending->productID);
  response.transactionID = pending->transactionID;
  response.statisticsParams.location = ActiveSceneName();
  response.statisticsParams.source = "recovered";
  response.statisticsParams.purchaseClickedTime = BackendNow();
  // The history entry about to be made is the one a later start must find.
  const int attempts = common::IAPPrefsSaveCacheManager::GetSaveAttempts();
  common::IAPPrefsSaveCacheManager::SavePurchaseToSaveCache(
      pending->productID, pending->transactionID,
      common::PurchaseHistoryEntry::MakeUniqueID(pending->productID,
                                                 response.statisticsParams.purchaseClickedTime));
  common::IAPPrefsSaveCacheManager::SetSaveAttempts(attempts);
  showRewardOnSave_ = true;
  SetCachedIapResponse(std::move(response));
  ProcessPurchaseSuccess();
}

}  // namespace orvane::gralmok
