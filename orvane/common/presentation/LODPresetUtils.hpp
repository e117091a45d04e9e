#pragma once
#include <optional>

#include "orvane/common/presentation/LODPreset.hpp"
#include "orvane/common/presentation/QualityEnums.hpp"

namespace orvane::quality {

class LODPresetUtils {
 public:
  // The current quality level's limits for the kind, nearest first; nothing
  // without camera data for the level.
  static std::optional<LODPresetValues> GetPresetDistances(LODPresetType type);
};

}  // namespace orvane::quality
