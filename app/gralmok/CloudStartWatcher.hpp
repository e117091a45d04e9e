#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace gralmok {

// Follows the cloud start for the run summary: online or offline, the
// profile and the last save. A start that cannot reach the backend is run
// again offline, so the game goes on from the device's copy. Made and
// destroyed in the world's scope.
class CloudStartWatcher final {
 public:
  CloudStartWatcher();
  ~CloudStartWatcher();

  // The cloud connection off for this run (the data holder's working switch).
  static void SwitchToOffline();

  std::string Summary() const;
  // Each applied split test as id=variant, in the save's order; "none".
  static std::string SplitTests();
  // Where the progress last asked to be saved is: on the backend, or kept
  // on the device (offline, or waiting for the backend to take its save).
  struct SavedProgress {
    bool onBackend = false;
    // Its save is on its way to the backend (queued, uploading or tried again later).
    bool waitingForBackend = false;
    std::string where;
  };
  static SavedProgress LatestProgress();

 private:
  void OnStartSuccess();
  void OnStartError(const orvane::cloud::CloudResult& result);

  engine::CallbackId successId_ = 0;
  engine::CallbackId errorId_ = 0;
  std::string state_ = "start pending";
  std::string fallbackReason_;
};

}  // namespace gralmok
