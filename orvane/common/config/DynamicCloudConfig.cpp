/*
 * Limits the save timings and lists the document keys that may change them. Each key is bound to a
 * getter and a setter, so a value set through the table passes the same clamp as one set from
 * code. The two statistics entries use inline setters that store the value unchanged.
 */
#include "orvane/common/config/DynamicCloudConfig.hpp"

#include <algorithm>

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::cloud {

ENGINE_TYPE(DynamicCloudConfig);

void DynamicCloudConfig::SetRegularGameplaySaveTime(float seconds) {
  // A value of 5 becomes 10 and 1000 becomes 300; anything between the limits is kept.
  regularGameplaySaveTime_ = std::clamp(seconds, 10.0f, 300.0f);
}
void DynamicCloudConfig::SetSaveDelay(float seconds) { saveDelay_ = std::clamp(seconds, 1.0f, 30.0f); }
void DynamicCloudConfig::SetSaveRetryExpirationTime(float seconds) {
  // An incoming 0 is raised to 30, so the "never expires" meaning of 0 cannot be reached through
  // this setter.
  saveRetryExpirationTime_ = std::clamp(seconds, 30.0f, 1200.0f);
}
void DynamicCloudConfig::SetIAPSaveRetryExpirationTime(float seconds) {
  iAPSaveRetryExpirationTime_ = std::clamp(seconds, 300.0f, 500000.0f);
}

const common::DocumentFields<DynamicCloudConfig>& DynamicCloudConfig::Document() {
  using C = DynamicCloudConfig;
  // Built on the first call and kept for the whole run, so the returned reference stays valid and
  // later calls cost no rebuild.
  static const auto fields =
      common::DocumentFields<C>()
          .Float("RegularGameplaySaveTime", &C::RegularGameplaySaveTime, &C::SetRegularGameplaySaveTime)
          .Via("RegularGameplaySaveTime()", "SetRegularGameplaySaveTime")
          .Float("SaveDelay", &C::SaveDelay, &C::SetSaveDelay)
          .Via("SaveDelay()", "SetSaveDelay")
          .Float("SaveRetryExpirationTime", &C::SaveRetryExpirationTime, &C::SetSaveRetryExpirationTime)
          .Via("SaveRetryExpirationTime()", "SetSaveRetryExpirationTime")
          .Float("IAPSaveRetryExpirationTime", &C::IAPSaveRetryExpirationTime,
                 &C::SetIAPSaveRetryExpirationTime)
          .Via("IAPSaveRetryExpirationTime()", "SetIAPSaveRetryExpirationTime")
          .Float("StatisticsSaveTime", &C::StatisticsSaveTime, &C::SetStatisticsSaveTime)
          .Via("StatisticsSaveTime()", "SetStatisticsSaveTime")
          .Boolean("SendStatistics", &C::SendStatistics, &C::SetSendStatistics)
          .Via("SendStatistics()", "SetSendStatistics");
  return fields;
}

ORV_DOCUMENT_CONFIG(DynamicCloudConfig,
                    "Assets/CustomGameData/Resources/DataModule/Configs/DynamicCloudConfig");

}  // namespace orvane::cloud
