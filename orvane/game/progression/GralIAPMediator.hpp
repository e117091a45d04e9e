#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/config/QuitReason.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Takes a product from the shop button to its reward and the cloud save.
// A purchase begun in a match leaves the room first and is processed once
// the customisation scene has loaded. While it runs, `IsIAPProcessing` holds
// other saves and disturbances back.
//
// Granting is one step: the reward is added and the purchase recorded in the
// save's purchase data with its store transaction, the save is stored on the
// device, and only then is the store told to count the transaction
// delivered. A payment the store still owes at the next start (the game died
// before that step ended) is granted then, once the save is loaded, unless
// the save already holds its transaction: then the store is only told. The
// pending record stays until a backend save that carries the purchase
// succeeds, and one found at start or resume is treated the same way, so a
// paid purchase is granted once, whatever was interrupted.
class GralIAPMediator : public common::SingletonBehaviour<GralIAPMediator> {
 public:
  GralIAPMediator() = default;
  GralIAPMediator(const GralIAPMediator& o) : SingletonBehaviour(o) {}
  GralIAPMediator& operator=(const GralIAPMediator&) { return *this; }

  void OnCreate() override;
  void OnDestroy() override;

  // Refused (logged) while another purchase is processing.
  bool Purchase(const common::IAPObject& product, std::string_view source);
  void OnPurchaseSuccess(const common::IAPResponse& response);
  void OnPurchaseFailed(const common::IAPError& error);
  void OnCustomisationLoaded(QuitReason reason);
  void ProcessPurchaseResponse();
  void ProcessPurchaseSuccess();
  void ProcessPurchaseFailed();
  // What is owed outside a purchase, once the save is loaded (start, resume,
  // the end of a purchase): the payments the store handed over and the
  // pending record, each granted when the save lacks it, then saved.
  void ProcessPendingPurchase();
  // A cloud start or resume has succeeded: the save is loaded, and what is
  // owed can be granted into it.
  void OnSaveLoaded();
  // The save holding this purchase is stored (a backend save carrying it
  // succeeded): the store may count the transaction delivered. Nothing
  // happens unless the save's purchase data holds it.
  void FinishStoredPurchase(const std::string& transactionID);

  bool IsIAPProcessing() const { return isIAPProcessing_; }
  const std::optional<common::IAPResponse>& CachedIapResponse() const { return cachedIapResponse_; }
  PlayerRPGController& RpgController();

  // A success is being processed, before the reward.
  engine::Callbacks<> OnPurchaseSucceeded;
  // Right after the reward was granted: the records take it from here.
  engine::Callbacks<const common::IAPResponse&> OnPurchaseRewarded;

  // Ends the purchase (run 2 s after its save succeeded).
  void EndPurchase();

 private:
  void OnGameplayStarted() { inGameplay_ = true; }
  void OnGameplayFinished(QuitReason) { inGameplay_ = false; }
  void SetCachedIapResponse(std::optional<common::IAPResponse> response);
  void Unsubscribe();
  void SubscribeSaveResults();
  void UnsubscribeSaveResults();
  void OnSaveSucceeded();
  void OnSaveFailed(const cloud::CloudResult& result);
  // A payment the store handed over, waiting for the save to be loaded.
  struct OwedPurchase {
    std::string productID;
    common::IAPResponse response;
  };
  void OnPurchaseRecovered(const common::IAPResponse& response);
  // Drops the owed payment of this transaction, if any.
  void ForgetOwed(const std::string& transactionID);
  // The save the purchases are granted into has been loaded.
  bool SaveLoaded() const;
  // Starts processing a purchase paid in an earlier run or before the save was loaded.
  void GrantPending(const std::string& productID, common::IAPResponse response);
  // Grants and records the purchase, stores the save and finishes the
  // transaction; true when the purchase was recorded now (not already held).
  bool GrantAndStore(const common::IAPResponse& response);
  // Stores the save on the device; once it is there, finishes the transaction.
  void FinishOnceStored(const std::string& transactionID);
  void GrantReward(const common::IAPResponse& response);
  void ShowRewardPopup(const common::IAPResponse& response);

  bool inGameplay_ = false;
  bool isIAPProcessing_ = false;
  bool waitingForBillingResponse_ = false;
  bool waitingForCustomisationLoad_ = false;
  bool showRewardOnSave_ = true;
  bool saveLoaded_ = false;
  std::optional<common::IAPError> cachedIapError_;
  std::optional<common::IAPResponse> cachedIapResponse_;
  std::deque<OwedPurchase> owed_;
  PlayerRPGController* rpgController_ = nullptr;
  engine::CallbackId successId_ = 0, failedId_ = 0, recoveredId_ = 0, customisationId_ = 0;
  engine::CallbackId saveSuccessId_ = 0, saveErrorId_ = 0;
};

}  // namespace orvane::gralmok
