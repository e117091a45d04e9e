/*
 * Carries a real-money purchase from the click to a saved reward, one at a time under
 * isIAPProcessing_. The store's answer is cached until any running game has been left, then the
 * reward and its transaction go into the save together and a save is forced. The store is told to
 * finish a transaction only once the save records it. Payments left over from earlier runs wait in
 * owed_ or in the pending record until a save is loaded, then take the same path.
 */
#include "orvane/game/progression/GralIAPMediator.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/game/progression/ExtendedIAPParams.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"
#include "orvane/game/progression/IPurchaseReports.hpp"
#include "orvane/game/progression/IPurchaseScreens.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/PurchaseStatisticsCounter.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralIAPMediator);
// EndPurchase is started by its name through Invoke in OnSaveSucceeded, so the two spellings must
// agree.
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
  // The wrapper may be gone before this component during shutdown, so its existence is checked
  // before Instance() is called.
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

// Returns false only when another purchase is still being processed. True means the request was
// taken up, not that it was paid; the outcome arrives through the handlers below.
bool GralIAPMediator::Purchase(const common::IAPObject& product, std::string_view source) {
  if (isIAPProcessing_) {
    logging::Warn(kTag, "Purchase of '{}' refused: a purchase is already processing", product.GameID());
    return false;
  }
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  if (screens) screens->ShowSimpleLoading("");

  common::IAPWrapper* wrapper = common::IAPWrapper::Instance();
  // Both results of the previous purchase are cleared, or ProcessPurchaseResponse could take an
  // old answer for this one.
  cachedIapError_.reset();
  SetCachedIapResponse(std::nullopt);
  // Listeners and flags are set before wrapper->purchase is called, so an answer given inside that
  // call already finds them in place.
  successId_ = wrapper->PurchaseSucceeded.Add(this, &GralIAPMediator::OnPurchaseSuccess);
  failedId_ = wrapper->PurchaseFailed.Add(this, &GralIAPMediator::OnPurchaseFailed);
  waitingForBillingResponse_ = true;
  isIAPProcessing_ = true;
  showRewardOnSave_ = true;

  if (inGameplay_) {
    if (screens)
      customisationId_ = screens->CustomisationLoaded.Add(this, &GralIAPMediator::OnCustomisationLoaded);
    // During a game two things must now happen, in either order: the store answers and the
    // customisation screen loads. Whichever handler comes second does the processing.
    waitingForCustomisationLoad_ = true;
    network::NetworkFacade::Disconnect();
  }
  // The save is called off here; ProcessPurchaseSuccess forces a new one once the reward is in.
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

  // A purchase that could not be started takes the same path as a failure reported by the store,
  // so the listeners are removed and the busy flag is released there.
  if (!wrapper->purchase(product, statistics, extended.ToJson()))
    OnPurchaseFailed(common::IAPError{common::IAPErrorType::BillingError, product});
  return true;
}

// Also ends the wait for the store, which OnCustomisationLoaded checks. The purchase handlers
// therefore call this first, before they decide whether to process at once.
void GralIAPMediator::Unsubscribe() {
  if (common::IAPWrapper::hasInstance()) {
    common::IAPWrapper* wrapper = common::IAPWrapper::Instance();
    wrapper->PurchaseSucceeded.Remove(successId_);
    wrapper->PurchaseFailed.Remove(failedId_);
  }
  successId_ = failedId_ = 0;
  waitingForBillingResponse_ = false;
}

// Caches the answer before anything else: if the customisation screen is still loading, the cached
// copy is all that OnCustomisationLoaded will have to work with.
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
  // If the store has not answered yet, nothing is done here, and the purchase handler will find
  // the wait for the screen already over.
  if (!waitingForBillingResponse_) ProcessPurchaseResponse();
}

// At most one of the two is set, since the success handler clears the error and the failure
// handler clears the response.
void GralIAPMediator::ProcessPurchaseResponse() {
  if (cachedIapResponse_)
    ProcessPurchaseSuccess();
  else if (cachedIapError_)
    ProcessPurchaseFailed();
  else
    logging::Error(kTag, "ProcessPurchaseResponse. NO CACHED RESPONSE FOUND");
}

// Shared by new and recovered purchases, and needs the cached response to be set.
// OnPurchaseSucceeded fires before the reward is granted, so its listeners still see the old
// balance; OnPurchaseRewarded fires after it, and only for a transaction newly recorded.
void GralIAPMediator::ProcessPurchaseSuccess() {
  if (!cachedIapResponse_) return;
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (screens) screens->HidePopup(PurchasePopupType::Shop);
  logging::Info(kTag, "mediator success");
  if (screens) screens->ShowSimpleLoading("Saving purchase...");
  OnPurchaseSucceeded.Invoke();
  // A copy, so that the response stays intact if the cached one is replaced or cleared while
  // listeners run.
  const common::IAPResponse response = *cachedIapResponse_;
  if (GrantAndStore(response)) OnPurchaseRewarded.Invoke(response);
  // The order matters: the reward must be in the save before it is sent, and the listeners must be
  // in place before a result can arrive.
  SubscribeSaveResults();
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) cloud->ForceSave(true);
}

// The transaction id makes the grant happen once: if the save already has it, the reward and its
// popup are skipped and only the finishing is tried again. Returns true only when this call
// recorded the purchase.
bool GralIAPMediator::GrantAndStore(const common::IAPResponse& response) {
  const std::string& transaction = response.transactionID;
  // Dropped from the waiting list first, so ProcessPendingPurchase does not take up the same
  // transaction again afterwards.
  ForgetOwed(transaction);
  common::PurchaseData* records = PurchaseStatisticsCounter::Records();
  bool recorded = false;
  if (records && records->HasTransaction(transaction)) {
    logging::Info(kTag, "Purchase '{}' is in the save already: nothing is granted again", transaction);
    showRewardOnSave_ = false;
  } else {
    GrantReward(response);
    // Recorded in the same step, so that a save holding the reward holds
    // the transaction that paid for it.
    recorded =
        records && PurchaseStatisticsCounter::RegisterRewardedPurchase(*records, response, BackendNow());
  }
  // Asked again because the record may have been added just above. Without a record the
  // transaction stays unfinished at the store.
  if (records && records->HasTransaction(transaction)) FinishOnceStored(transaction);
  return recorded;
}

void GralIAPMediator::FinishOnceStored(const std::string& transactionID) {
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  // Finishing comes after the save is on the device. If the game ended between the two steps in
  // the other order, the store would consider the purchase settled while the reward was lost with
  // the memory.
  if (!cloud || !cloud->StoreSaveOnDevice()) {
    logging::Warn(kTag,
                  "The save holding purchase '{}' is not stored yet: the store keeps it owed until a save "
                  "carrying it succeeds",
                  transactionID);
    return;
  }
  common::IAPWrapper::Instance()->FinishTransaction(transactionID);
}

// Unlike FinishOnceStored this does not store the save itself, so it is meant for a save that has
// already been stored. A transaction absent from the loaded save is left alone.
void GralIAPMediator::FinishStoredPurchase(const std::string& transactionID) {
  common::PurchaseData* records = PurchaseStatisticsCounter::Records();
  if (!records || !records->HasTransaction(transactionID)) return;
  ForgetOwed(transactionID);
  common::IAPWrapper::Instance()->FinishTransaction(transactionID);
}

void GralIAPMediator::GrantReward(const common::IAPResponse& response) {
  const common::Currency* reward = SingleReward(response);
  if (!reward) return;
  // Only these two currency names are paid out; any other name is logged and leaves the balance
  // unchanged.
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

// The busy flag stays set until EndPurchase runs after the delay, so a new purchase is refused and
// no pending one starts while the popup comes up.
void GralIAPMediator::OnSaveSucceeded() {
  UnsubscribeSaveResults();
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (screens) screens->HideSimpleLoading();
  // Both conditions are needed: a repeated save of an already granted purchase turns the flag off,
  // and it may have no cached response at all.
  if (showRewardOnSave_ && cachedIapResponse_) ShowRewardPopup(*cachedIapResponse_);
  Invoke("EndPurchase", kEndDelay);
}

void GralIAPMediator::EndPurchase() {
  // Must be cleared before ProcessPendingPurchase, which returns at once while the flag is set.
  isIAPProcessing_ = false;
  cachedIapError_.reset();
  SetCachedIapResponse(std::nullopt);
  // Another payment may be waiting its turn.
  ProcessPendingPurchase();
}

void GralIAPMediator::OnSaveFailed(const cloud::CloudResult& result) {
  UnsubscribeSaveResults();
  if (IPurchaseScreens* screens = IPurchaseScreens::Current()) screens->HideSimpleLoading();
  // The reward is granted in memory and the pending record stays until a
  // save carrying it succeeds; holding every later save back would lose it.
  isIAPProcessing_ = false;
  // Unlike EndPurchase this does not go on to the next waiting payment; that happens when
  // ProcessPendingPurchase is next called.
  SetCachedIapResponse(std::nullopt);
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current())
    cloud->LoadErrorHandlingScene(cloud::CloudErrorSource::IAPSave, result);
}

void GralIAPMediator::ProcessPurchaseFailed() {
  logging::Info(kTag, "mediator ProcessPurchaseFailed");
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  if (screens) screens->HideSimpleLoading();
  isIAPProcessing_ = false;
  // Only a billing error is shown to the player. Other failures just close the loading screen and
  // release the busy flag.
  if (!screens || !cachedIapError_ || cachedIapError_->errorType != common::IAPErrorType::BillingError)
    return;
  CustomInfo info;
  info.description = "Payment failed. Please try again";
  info.okText = "OK";
  info.closeVisible = false;
  info.okCloses = true;
  screens->ShowCustomInfo(PurchasePopupType::CustomInfoPopupType, std::move(info));
}

void GralIAPMediator::ForgetOwed(const std::string& transactionID) {
  std::erase_if(owed_, [&](const OwedPurchase& o) { return o.response.transactionID == transactionID; });
}

void GralIAPMediator::OnPurchaseRecovered(const common::IAPResponse& response) {
  // The same transaction can be reported more than once; a second report adds no entry but still
  // tries to process what is waiting.
  const bool known = std::any_of(owed_.begin(), owed_.end(), [&](const OwedPurchase& o) {
    return o.response.transactionID == response.transactionID;
  });
  if (!known) {
    const std::string productID = response.iapObject ? response.iapObject->StoreID() : std::string();
    owed_.push_back({productID, response});
  }
  if (!SaveLoaded()) logging::Info(kTag, "Earlier purchase '{}' waits for the save", response.transactionID);
  ProcessPendingPurchase();
}

// Two things are required: the loading was announced through OnSaveLoaded or the cloud connected
// at start, and a save holder exists. ProcessPendingPurchase relies on the second when it
// dereferences the holder.
bool GralIAPMediator::SaveLoaded() const {
  if (!saveLoaded_) {
    IPurchaseCloud* cloud = IPurchaseCloud::Current();
    if (!cloud || !cloud->HasConnectedOnStart()) return false;
  }
  return PlayerSaveManager::Instance()->SaveHolder() != nullptr;
}

void GralIAPMediator::OnSaveLoaded() {
  saveLoaded_ = true;
  ProcessPendingPurchase();
}

// Starts at most one grant per call, and EndPurchase calls it again for the next. With A recorded
// in the save and B and C not, and no pending record, A is only finished, B is granted now and C
// after B's save has succeeded.
void GralIAPMediator::ProcessPendingPurchase() {
  if (isIAPProcessing_ || !SaveLoaded()) return;
  common::PurchaseData& records = PlayerSaveManager::Instance()->SaveHolder()->PurchaseData();
  // Granted before the game died, which then missed telling the store.
  for (auto it = owed_.begin(); it != owed_.end();) {
    if (!records.HasTransaction(it->response.transactionID)) {
      ++it;
      continue;
    }
    // Copied out because erase destroys the element that holds the string.
    const std::string transaction = it->response.transactionID;
    it = owed_.erase(it);
    logging::Info(kTag, "Earlier purchase '{}' is in the save already: only finishing it", transaction);
    FinishOnceStored(transaction);
  }
  const std::optional<common::IAPPrefsSaveCacheManager::Params> pending =
      common::IAPPrefsSaveCacheManager::GetIAPSaveParams();
  // A pending record missing from the save means the reward never got into it, so it is granted
  // again in full. This goes before the waiting list; if the same transaction is there too,
  // GrantAndStore removes it.
  if (pending && !records.HasTransaction(pending->transactionID)) {
    common::IAPResponse response;
    if (common::CommonIAPConfig* config = common::IAPWrapper::Instance()->GetCommonIAPConfig())
      response.iapObject = config->getIAPObjectByStoreID(pending->productID);
    response.transactionID = pending->transactionID;
    GrantPending(pending->productID, std::move(response));
    return;
  }
  // The loop above removed the recorded transactions, so whatever is left here has not been
  // granted in this save.
  if (!owed_.empty()) {
    OwedPurchase owed = std::move(owed_.front());
    owed_.pop_front();
    GrantPending(owed.productID, std::move(owed.response));
    return;
  }
  if (!pending) return;
  // Granted before; only the save that carries it to the backend is missing.
  logging::Info(kTag, "Pending purchase '{}' is in the save already; saving it", pending->productID);
  // This path runs no grant, so it sets the busy flag itself and turns the popup off; the reward
  // was given earlier.
  isIAPProcessing_ = true;
  showRewardOnSave_ = false;
  SubscribeSaveResults();
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) cloud->ForceSave(true);
}

// Rebuilds the state that Purchase would have set up, then joins the normal success path. The
// statistics describe the moment of recovery, with "recovered" as the source, not the original
// click.
void GralIAPMediator::GrantPending(const std::string& productID, common::IAPResponse response) {
  logging::Info(kTag, "Granting the pending purchase '{}' ({})", productID, response.transactionID);
  response.statisticsParams.location = ActiveSceneName();
  response.statisticsParams.source = "recovered";
  response.statisticsParams.purchaseClickedTime = BackendNow();
  if (IPurchaseReports* reports = IPurchaseReports::Current())
    response.statisticsParams.gameplayTime = reports->GetStatistic("gameplayTime", "total", "total");
  // The record names the purchase whose save must reach the backend; its
  // attempts go on counting when it named this one already.
  const std::optional<common::IAPPrefsSaveCacheManager::Params> pending =
      common::IAPPrefsSaveCacheManager::GetIAPSaveParams();
  // Read before the record is overwritten, since afterwards it would name this transaction in
  // every case. A count of 2 for the same transaction stays 2, while another transaction starts
  // from 0.
  const int attempts = pending && pending->transactionID == response.transactionID
                           ? common::IAPPrefsSaveCacheManager::GetSaveAttempts()
                           : 0;
  common::IAPPrefsSaveCacheManager::SavePurchaseToSaveCache(productID, response.transactionID);
  common::IAPPrefsSaveCacheManager::SetSaveAttempts(attempts);
  isIAPProcessing_ = true;
  showRewardOnSave_ = true;
  // Has to come before the call below, which returns without doing anything when no response is
  // cached.
  SetCachedIapResponse(std::move(response));
  ProcessPurchaseSuccess();
}

}  // namespace orvane::gralmok
