#pragma once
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
// A paid purchase stays in the pending record until a save that carries it
// succeeds; one found at start or resume is granted unless the save already
// holds it in its history, so it is granted once, whatever was interrupted.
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
  // The pending record found outside a purchase (start, resume, a payment
  // the store handed over late): granted when the save lacks it, then saved.
  void ProcessPendingPurchase();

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
  void OnPurchaseRecovered(const common::IAPResponse& response);
  void GrantReward(const common::IAPResponse& response);
  void ShowRewardPopup(const common::IAPResponse& response);

  bool inGameplay_ = false;
  bool isIAPProcessing_ = false;
  bool waitingForBillingResponse_ = false;
  bool waitingForCustomisationLoad_ = false;
  bool showRewardOnSave_ = true;
  std::optional<common::IAPError> cachedIapError_;
  std::optional<common::IAPResponse> cachedIapResponse_;
  PlayerRPGController* rpgController_ = nullptr;
  engine::CallbackId successId_ = 0, failedId_ = 0, recoveredId_ = 0, customisationId_ = 0;
  engine::CallbackId saveSuccessId_ = 0, saveErrorId_ = 0;
};

}  // namespace orvane::gralmok
