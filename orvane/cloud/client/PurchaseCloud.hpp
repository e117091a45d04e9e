#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "orvane/common/config/DynamicCloudConfig.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"

namespace orvane::cloud {

class CloudClientController;
class CloudDataWrapper;

// What saving the player and purchases reach of the cloud: saves go through
// the cloud client's save queue, the state comes from CloudStatus, and the
// facade's outcomes are relayed onto this seam's callbacks. Sits on the
// cloud layer's object and is the world's IPurchaseCloud while it exists.
class PurchaseCloud : public engine::Component, public gralmok::IPurchaseCloud {
 public:
  // What the cloud error handler answers; it fills these in when it starts.
  struct ErrorScene {
    std::function<bool()> isIn;
    std::function<bool()> isLoading;
    std::function<void(CloudErrorSource, const CloudResult&)> load;
  };
  using StatisticsSource = std::function<std::map<std::string, std::int64_t>()>;

  void OnCreate() override;
  void OnDestroy() override;

  void SetErrorScene(ErrorScene errorScene) { errorScene_ = std::move(errorScene); }
  // The running totals, level and purchase counts sent by SendPlayerStatistics.
  void SetStatisticsSource(StatisticsSource source) { statisticsSource_ = std::move(source); }

  void Save(const common::PlayerSaveRequest& request) override;
  void ForceSave(bool reconnect) override;
  bool StoreSaveOnDevice() override;
  void CancelSave(bool notify) override;
  void StartRegularSave(float interval) override;
  void StopRegularSave() override;
  bool IsCloudSaveEnabled() override;
  bool HasConnectedOnStart() override;
  bool IsInErrorHandlingScene() override;
  bool IsLoadingErrorHandlingScene() override;
  common::SerializedDateTime GetCurrentDateTime() override;
  const DynamicCloudConfig& Timings() override;
  std::string ProfileId() override;
  void SendPlayerStatistics() override;
  void LoadErrorHandlingScene(CloudErrorSource source, const CloudResult& result) override;

 private:
  CloudDataWrapper& Wrapper();
  void Relay();
  void Unrelay();

  ErrorScene errorScene_;
  StatisticsSource statisticsSource_;
  DynamicCloudConfig defaultTimings_;
  engine::CallbackId relayIds_[5] = {};
};

}  // namespace orvane::cloud
