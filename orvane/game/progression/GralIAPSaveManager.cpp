/*
 * Marks a backend save, as it begins, with whether a purchase was processing, and uses that mark
 * when the save ends to choose between settling the pending purchase record and handing it back to
 * the purchase flow. The marks wait in a queue: the started callback adds one and the success or
 * error callback takes one. Settling has GralIAPMediator finish the transaction and then clears
 * the record. A start, a resume, or an unmarked success with a record still pending goes to the
 * mediator's OnSaveLoaded instead.
 */
#include "orvane/game/progression/GralIAPSaveManager.hpp"

#include "log/Log.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"
#include "orvane/game/progression/IPurchaseReports.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralIAPSaveManager);

using common::IAPPrefsSaveCacheManager;

void GralIAPSaveManager::OnStart() {
  saveStartedDuringPurchase_ = false;
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  // Without a backend nothing is subscribed, and `subscribed_` stays false, so OnDestroy has
  // nothing to undo.
  if (!cloud) return;
  cloud->OnForceSaveStarted.Add(this, &GralIAPSaveManager::OnForceSaveStarted);
  cloud->OnForceSaveSuccess.Add(this, &GralIAPSaveManager::OnForceSaveSuccess);
  cloud->OnResumeSuccess.Add(this, &GralIAPSaveManager::OnStartOrResumeSuccess);
  cloud->OnStartSuccess.Add(this, &GralIAPSaveManager::OnStartOrResumeSuccess);
  cloud->OnForceSaveError.Add(this, &GralIAPSaveManager::OnForceSaveError);
  subscribed_ = true;
}

void GralIAPSaveManager::OnDestroy() {
  if (!subscribed_) return;
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) {
    cloud->OnForceSaveStarted.RemoveOwner(this);
    cloud->OnForceSaveSuccess.RemoveOwner(this);
    cloud->OnResumeSuccess.RemoveOwner(this);
    cloud->OnStartSuccess.RemoveOwner(this);
    cloud->OnForceSaveError.RemoveOwner(this);
  }
}

void GralIAPSaveManager::OnForceSaveStarted() {
  saveStartedDuringPurchase_ = GralIAPMediator::Instance()->IsIAPProcessing();
  // Queued before the early return: a save left out here would make later finishes take the wrong
  // marks.
  runningSaves_.push_back(saveStartedDuringPurchase_);
  if (!saveStartedDuringPurchase_ || !IAPPrefsSaveCacheManager::IsIAPStoredToSave()) return;
  const int attempts = IAPPrefsSaveCacheManager::IncrementSaveAttempts();
  if (IPurchaseReports* reports = IPurchaseReports::Current()) reports->ReportIAPSaveStarted(attempts);
}

// Takes the oldest mark. With one save begun before a purchase and one during it, the queue is
// [false, true]: the first finish gets false, the second true. An empty queue counts as not
// carrying.
bool GralIAPSaveManager::FinishingSaveCarriesPurchase() {
  if (runningSaves_.empty()) return false;
  const bool carries = runningSaves_.front();
  runningSaves_.pop_front();
  return carries;
}

void GralIAPSaveManager::OnForceSaveSuccess() {
  // Taken before the record check, so the queue advances even when no purchase is pending.
  const bool carries = FinishingSaveCarriesPurchase();
  if (!IAPPrefsSaveCacheManager::IsIAPStoredToSave()) return;
  if (carries) {
    if (IPurchaseReports* reports = IPurchaseReports::Current())
      reports->ReportIAPSaveSuccess(IAPPrefsSaveCacheManager::GetSaveAttempts());
    // The backend holds the purchase now, even if the device copy could not be written.
    if (const auto record = IAPPrefsSaveCacheManager::GetIAPSaveParams())
      GralIAPMediator::Instance()->FinishStoredPurchase(record->transactionID);
    // Cleared last, because the transaction ID passed on above is read from this record.
    IAPPrefsSaveCacheManager::ClearPurchaseToSave();
    return;
  }
  // Begun before the purchase: it does not carry the reward.
  OnStartOrResumeSuccess();
}

void GralIAPSaveManager::OnStartOrResumeSuccess() {
  GralIAPMediator* mediator = GralIAPMediator::Instance();
  // During a purchase its own save settles the record.
  if (!mediator->IsIAPProcessing() && IAPPrefsSaveCacheManager::IsIAPStoredToSave())
    logging::Warn("purchases", "A pending purchase was not saved yet; handing it to the purchase flow");
  // Also lets the flow take the payments the store handed over before the save was loaded.
  mediator->OnSaveLoaded();
}

void GralIAPSaveManager::OnForceSaveError(const cloud::CloudResult& result) {
  // A failure takes its mark too, but leaves the record in place for a later save to settle.
  const bool carries = FinishingSaveCarriesPurchase();
  if (!IAPPrefsSaveCacheManager::IsIAPStoredToSave() || !carries) return;
  if (IPurchaseReports* reports = IPurchaseReports::Current())
    reports->ReportIAPSaveError(IAPPrefsSaveCacheManager::GetSaveAttempts(), result);
}

}  // namespace orvane::gralmok
