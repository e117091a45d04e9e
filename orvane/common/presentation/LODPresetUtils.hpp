#pragma once
#include <optional>
#include <vector>

#include "orvane/common/presentation/QualityEnums.hpp"

namespace orvane::quality {

class LODPresetUtils {
 public:
  // The current quality level's limits for the kind, nearest first; nothing
  // without camera data for the level.
  static std::optional<std::vector<float>> GetPresetDistances(LODPresetType type);
};

}  // namespace orvane::quality
