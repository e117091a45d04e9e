#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::cloud {

// When the player save is written (seconds) and whether statistics are sent.
class DynamicCloudConfig : public engine::Asset {
 public:
  float RegularGameplaySaveTime = 60.0f;
  float SaveDelay = 2.0f;
  float SaveRetryExpirationTime = 30.0f;
  float IAPSaveRetryExpirationTime = 60.0f;
  float StatisticsSaveTime = 300.0f;
  bool SendStatistics = true;

  static const common::DocumentFields<DynamicCloudConfig>& Document();

  ENGINE_FIELDS(DynamicCloudConfig, RegularGameplaySaveTime, SaveDelay, SaveRetryExpirationTime,
                IAPSaveRetryExpirationTime, StatisticsSaveTime, SendStatistics)
};

}  // namespace orvane::cloud
