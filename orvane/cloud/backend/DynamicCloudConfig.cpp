#include "orvane/cloud/backend/DynamicCloudConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::cloud {

const common::DocumentFields<DynamicCloudConfig>& DynamicCloudConfig::Document() {
  using C = DynamicCloudConfig;
  static const auto fields = common::DocumentFields<C>()
                                 .Float("RegularGameplaySaveTime", &C::RegularGameplaySaveTime)
                                 .Float("SaveDelay", &C::SaveDelay)
                                 .Float("SaveRetryExpirationTime", &C::SaveRetryExpirationTime)
                                 .Float("IAPSaveRetryExpirationTime", &C::IAPSaveRetryExpirationTime)
                                 .Float("StatisticsSaveTime", &C::StatisticsSaveTime)
                                 .Boolean("SendStatistics", &C::SendStatistics);
  return fields;
}

ORV_DOCUMENT_CONFIG(DynamicCloudConfig,
                    "Assets/CustomGameData/Resources/DataModule/Configs/DynamicCloudConfig");

}  // namespace orvane::cloud
