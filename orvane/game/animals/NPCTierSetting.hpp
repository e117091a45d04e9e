#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// One tier of the spawn-area brush: the range of the brush it paints and
// the colours that mark the two ends of that range.
struct NPCTierSetting {
  std::string settingName;
  float minRange = 0.0f;
  float maxRange = 0.0f;
  engine::Color minRangeColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color maxRangeColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::int32_t tier = 0;

  ENGINE_FIELDS(NPCTierSetting, settingName, minRange, maxRange, minRangeColor, maxRangeColor, tier)
};

}  // namespace orvane::gralmok
