#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::cloud {

// When the player save is written and when unsaved progress expires (seconds
// of real time), and whether statistics are sent. The global configuration
// document may change it at every start; its setters clamp what arrives, so a
// document cannot make saves run every frame or never.
class DynamicCloudConfig : public engine::Asset {
 public:
  float RegularGameplaySaveTime() const { return regularGameplaySaveTime_; }
  void SetRegularGameplaySaveTime(float seconds);
  float SaveDelay() const { return saveDelay_; }
  void SetSaveDelay(float seconds);
  // 0 (only an authored asset can hold it) means progress never expires.
  float SaveRetryExpirationTime() const { return saveRetryExpirationTime_; }
  void SetSaveRetryExpirationTime(float seconds);
  float IAPSaveRetryExpirationTime() const { return iAPSaveRetryExpirationTime_; }
  void SetIAPSaveRetryExpirationTime(float seconds);
  float StatisticsSaveTime() const { return statisticsSaveTime_; }
  void SetStatisticsSaveTime(float seconds) { statisticsSaveTime_ = seconds; }
  bool SendStatistics() const { return sendStatistics_; }
  void SetSendStatistics(bool send) { sendStatistics_ = send; }

  static const common::DocumentFields<DynamicCloudConfig>& Document();

 private:
  float regularGameplaySaveTime_ = 30.0f;
  float saveDelay_ = 10.0f;
  float saveRetryExpirationTime_ = 55.0f;
  float iAPSaveRetryExpirationTime_ = 90000.0f;
  float statisticsSaveTime_ = 900.0f;
  bool sendStatistics_ = true;

  ENGINE_FIELDS(DynamicCloudConfig, regularGameplaySaveTime_, saveDelay_, saveRetryExpirationTime_,
                iAPSaveRetryExpirationTime_, statisticsSaveTime_, sendStatistics_)
};

}  // namespace orvane::cloud
