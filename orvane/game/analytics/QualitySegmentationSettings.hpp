#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// Whether analytics segment players by quality level, and the custom
// dimension each analytics package gets it in.
class QualitySegmentationSettings : public engine::Asset {
 public:
  bool SegmentByQuality = false;
  int GameAnalyticsIndex = 0;
  int GoogleAnalyticsIndex = 0;

  static const common::DocumentFields<QualitySegmentationSettings>& Document();

  ENGINE_FIELDS(QualitySegmentationSettings, SegmentByQuality, GameAnalyticsIndex, GoogleAnalyticsIndex)
};

}  // namespace orvane::gralmok
