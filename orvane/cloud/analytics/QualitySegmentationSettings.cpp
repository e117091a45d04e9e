/*
 * Ties the three quality segmentation settings to document keys of the same names and registers
 * the type together with its resource path.
 */
#include "orvane/cloud/analytics/QualitySegmentationSettings.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::cloud {

ENGINE_TYPE(QualitySegmentationSettings);

const common::DocumentFields<QualitySegmentationSettings>& QualitySegmentationSettings::Document() {
  using C = QualitySegmentationSettings;
  // Built on the first call and shared afterwards. It holds member pointers and no values, so one
  // table serves every instance.
  static const auto fields = common::DocumentFields<C>()
                                 .Boolean("SegmentByQuality", &C::SegmentByQuality)
                                 .Integer("GameAnalyticsIndex", &C::GameAnalyticsIndex)
                                 .Integer("GoogleAnalyticsIndex", &C::GoogleAnalyticsIndex);
  return fields;
}

ORV_DOCUMENT_CONFIG(QualitySegmentationSettings,
                    "Assets/CustomGameData/Resources/DataModule/Configs/QualitySegmentationSettings");

}  // namespace orvane::cloud
