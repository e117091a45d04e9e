/*
 * Stands in for the cloud service in the purchase tests. Calls are counted or recorded in public
 * fields, and the answers come from other fields that a test sets beforehand. A force save stays
 * open after it starts, until the test ends it with FinishSave.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "orvane/common/config/DynamicCloudConfig.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"

namespace orvane::gralmok {

// The backend as the purchase code sees it: saves are recorded, and a test
// ends a force save when it likes.
struct FakeCloud : IPurchaseCloud {
  void Save(const common::PlayerSaveRequest& request) override { saves.push_back(request); }
  void ForceSave(bool) override {
    ++forceSaves;
    // Listeners run inside ForceSave, after the counter has risen, and may read it.
    OnForceSaveStarted.Invoke();
  }
  bool StoreSaveOnDevice() override {
    ++deviceSaves;
    // The hook runs before the result is returned, and also when the write is set to fail, so a
    // test can look at the state at that moment.
    if (onDeviceSave) onDeviceSave();
    return deviceSaveSucceeds;
  }
  void CancelSave(bool) override { ++cancels; }
  void StartRegularSave(float interval) override { regularIntervals.push_back(interval); }
  void StopRegularSave() override { ++regularStops; }
  bool IsCloudSaveEnabled() override { return cloudSaveEnabled; }
  bool HasConnectedOnStart() override { return connectedOnStart; }
  bool IsInErrorHandlingScene() override { return inErrorScene; }
  bool IsLoadingErrorHandlingScene() override { return false; }
  common::SerializedDateTime GetCurrentDateTime() override { return now; }
  const cloud::DynamicCloudConfig& Timings() override { return timings; }
  std::string ProfileId() override { return "profile-1"; }
  void SendPlayerStatistics() override { ++statisticsSent; }
  void LoadErrorHandlingScene(cloud::CloudErrorSource source, const cloud::CloudResult&) override {
    errorScenes.push_back(source);
  }
  // Success raises one event. Failure raises two with the same result, the force save error first
  // and the general save error second.
  void FinishSave(bool success) {
    if (success) {
      OnForceSaveSuccess.Invoke();
      return;
    }
    cloud::CloudResult result("save failed", 500);
    OnForceSaveError.Invoke(result);
    OnSaveError.Invoke(result);
  }

  std::vector<common::PlayerSaveRequest> saves;
  int forceSaves = 0, deviceSaves = 0, cancels = 0, regularStops = 0, statisticsSent = 0;
  bool deviceSaveSucceeds = true;
  std::function<void()> onDeviceSave;  // as the device copy is written
  std::vector<float> regularIntervals;
  std::vector<cloud::CloudErrorSource> errorScenes;
  bool cloudSaveEnabled = true, connectedOnStart = true, inErrorScene = false;
  // The clock stands still until a test assigns a new value.
  common::SerializedDateTime now{1'800'000'000'000, 0.0f};
  cloud::DynamicCloudConfig timings;
};

}  // namespace orvane::gralmok
