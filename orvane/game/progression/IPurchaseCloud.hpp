#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "orvane/cloud/result/CloudErrorSource.hpp"
#include "orvane/cloud/result/CloudResult.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"
#include "orvane/game/fighting/WorldSeam.hpp"

namespace orvane::gralmok {

// The backend's tunable save timings (seconds).
struct DynamicCloudTimings {
  float SaveDelay = 5.0f;
  float RegularGameplaySaveTime = 60.0f;
  float SaveRetryExpirationTime = 120.0f;
  float StatisticsSaveTime = 300.0f;
  bool SendStatistics = true;
};

// What saving the player and purchases needs of the backend layer, which
// installs it at start-up. Without one nothing is saved.
class IPurchaseCloud : public WorldSeam<IPurchaseCloud> {
 public:
  virtual ~IPurchaseCloud() = default;

  // Queues an upload of the player save after `delay` seconds (see the backend layer).
  virtual void Save(bool flag, bool localFallback, float delay) = 0;
  virtual void ForceSave(bool flag) = 0;
  virtual void CancelSave(bool flag) = 0;
  virtual void StartRegularSave(float interval) = 0;
  virtual void StopRegularSave() = 0;
  virtual bool IsCloudSaveEnabled() = 0;
  virtual bool HasConnectedOnStart() = 0;
  virtual bool IsInErrorHandlingScene() = 0;
  virtual bool IsLoadingErrorHandlingScene() = 0;
  // The backend's time now.
  virtual common::SerializedDateTime GetCurrentDateTime() = 0;
  virtual const DynamicCloudTimings& Timings() = 0;
  virtual std::string ProfileId() = 0;
  // The running totals, level and purchase counts.
  virtual void SendPlayerStatistics() = 0;
  virtual void LoadErrorHandlingScene(cloud::CloudErrorSource source, const cloud::CloudResult& result) = 0;

  engine::Callbacks<> OnForceSaveStarted;
  engine::Callbacks<> OnForceSaveSuccess;
  engine::Callbacks<const cloud::CloudResult&> OnForceSaveError;
  engine::Callbacks<> OnResumeSuccess;
  engine::Callbacks<> OnStartSuccess;
  // The error handler's save-error event: with listeners it leaves the
  // failed save to them.
  engine::Callbacks<const cloud::CloudResult&> OnSaveError;
};

}  // namespace orvane::gralmok
