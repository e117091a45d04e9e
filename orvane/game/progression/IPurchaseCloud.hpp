#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/config/DynamicCloudConfig.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/common/result/CloudErrorSource.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/common/services/PlayerSaveRequest.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::gralmok {

// What saving the player and purchases needs of the backend layer, which
// installs it at start-up. Without one nothing is saved.
class IPurchaseCloud : public common::Seam<IPurchaseCloud> {
 public:
  virtual ~IPurchaseCloud() = default;

  // Queues an upload of the player save as `request` asks (see the backend layer).
  virtual void Save(const common::PlayerSaveRequest& request) = 0;
  virtual void ForceSave(bool flag) = 0;
  // Writes the player save to the device now; true once it is on disk, where
  // it survives the game's death and is the save of the next start unless
  // the backend holds a later one.
  virtual bool StoreSaveOnDevice() = 0;
  virtual void CancelSave(bool flag) = 0;
  virtual void StartRegularSave(float interval) = 0;
  virtual void StopRegularSave() = 0;
  virtual bool IsCloudSaveEnabled() = 0;
  virtual bool HasConnectedOnStart() = 0;
  virtual bool IsInErrorHandlingScene() = 0;
  virtual bool IsLoadingErrorHandlingScene() = 0;
  // The backend's time now.
  virtual common::SerializedDateTime GetCurrentDateTime() = 0;
  // The save timings in force (the global configuration may change them at a start).
  virtual const cloud::DynamicCloudConfig& Timings() = 0;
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
