#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/presentation/QualityLevelData.hpp"

namespace orvane::quality {

// The settings of every quality level, in the order of the asset.
class QualityConfig : public engine::Asset {
 public:
  const std::vector<quality::QualityLevelData>& QualityLevelData() const { return qualityLevels; }
  const std::vector<std::string>& BloomDisabledIOSDevices() const { return bloomDisabledIOSDevices; }
  // The list of Apple models is carried for an iOS build; here bloom is
  // always allowed.
  bool IsBloomAllowedOnDevice() const { return true; }

  std::vector<quality::QualityLevelData> qualityLevels;
  std::vector<std::string> bloomDisabledIOSDevices;

  ENGINE_FIELDS(QualityConfig, qualityLevels, bloomDisabledIOSDevices)
};

}  // namespace orvane::quality
