#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The thresholds of one rating-prompt moment.
struct ExtendedRaterConditionConfig {
  float PvpKillDeathRatio() const { return pvpKillDeathRatio; }
  float PvpLvlUpKillDeathRatio() const { return pvpLvlUpKillDeathRatio; }
  int MinimumKillsToCount() const { return minimumKillsToCount; }
  float HuntingXpTimeRatio() const { return huntingXpTimeRatio; }
  bool HuntingLvlupAlwaysShow() const { return huntingLvlupAlwaysShow; }
  int MinFps() const { return minFps; }
  int MinPing() const { return minPing; }

  float pvpKillDeathRatio = 1.5f;
  float pvpLvlUpKillDeathRatio = 0.75f;
  int minimumKillsToCount = 3;
  float huntingXpTimeRatio = 1.5f;
  bool huntingLvlupAlwaysShow = true;
  int minFps = 0;
  int minPing = 0;

  ENGINE_FIELDS(ExtendedRaterConditionConfig, pvpKillDeathRatio, pvpLvlUpKillDeathRatio, minimumKillsToCount,
                huntingXpTimeRatio, huntingLvlupAlwaysShow, minFps, minPing)
};

}  // namespace orvane::gralmok
