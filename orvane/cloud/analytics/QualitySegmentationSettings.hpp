#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::cloud {

// Whether analytics segment players by quality level, and the custom
// dimension each analytics package gets it in.
class QualitySegmentationSettings : public engine::Asset {
 public:
  bool SegmentByQuality = true;
  int GameAnalyticsIndex = 1;    // game analytics dimension 1, 2 or 3
  int GoogleAnalyticsIndex = 1;  // web analytics dimension index

  static const common::DocumentFields<QualitySegmentationSettings>& Document();

  ENGINE_FIELDS(QualitySegmentationSettings, SegmentByQuality, GameAnalyticsIndex, GoogleAnalyticsIndex)
};

}  // namespace orvane::cloud
