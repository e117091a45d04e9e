#pragma once
#include <deque>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::gralmok {

// Watches the backend saves that must carry a purchase. The pending record
// is cleared only by a successful save that began during a purchase (the
// store is then told the purchase is stored, should the device copy have
// failed); a record met at start, at resume or by a save begun before the
// purchase is handed to the purchase flow, which grants it when the save
// lacks it. A start or resume also lets the flow take the payments the
// store handed over before the save was loaded.
class GralIAPSaveManager : public common::SingletonBehaviour<GralIAPSaveManager> {
 public:
  GralIAPSaveManager() = default;
  GralIAPSaveManager(const GralIAPSaveManager& o) : SingletonBehaviour(o) {}
  GralIAPSaveManager& operator=(const GralIAPSaveManager&) { return *this; }

  void OnStart() override;
  void OnDestroy() override;

  bool SaveStartedDuringPurchase() const { return saveStartedDuringPurchase_; }

 private:
  void OnForceSaveStarted();
  void OnForceSaveSuccess();
  void OnStartOrResumeSuccess();
  void OnForceSaveError(const cloud::CloudResult& result);

  // Whether the save now finishing began during a purchase: saves finish in
  // the order they began, so a save begun before the purchase is not taken
  // for the one that carries it.
  bool FinishingSaveCarriesPurchase();

  bool saveStartedDuringPurchase_ = false;  // of the latest save begun
  std::deque<bool> runningSaves_;
  bool subscribed_ = false;
};

}  // namespace orvane::gralmok
