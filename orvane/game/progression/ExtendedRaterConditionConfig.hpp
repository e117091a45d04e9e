/*
 * Adds seven thresholds to the base configuration, each with a starting value and an accessor that
 * returns a copy.
 */
#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/progression/RaterConditionConfig.hpp"

namespace orvane::gralmok {

// The thresholds of one rating-prompt moment.
struct ExtendedRaterConditionConfig : RaterConditionConfig {
  float PvpKillDeathRatio() const { return pvpKillDeathRatio; }
  float PvpLvlUpKillDeathRatio() const { return pvpLvlUpKillDeathRatio; }
  int MinimumKillsToCount() const { return minimumKillsToCount; }
  float HuntingXpTimeRatio() const { return huntingXpTimeRatio; }
  bool HuntingLvlupAlwaysShow() const { return huntingLvlupAlwaysShow; }
  int MinFps() const { return minFps; }
  int MinPing() const { return minPing; }

  // These starting values hold until something writes the member. The members are public and
  // neither they nor the accessors check a range, so a zero or negative threshold reaches the
  // reader unchanged.
  float pvpKillDeathRatio = 1.5f;
  float pvpLvlUpKillDeathRatio = 0.75f;
  int minimumKillsToCount = 3;
  float huntingXpTimeRatio = 1.5f;
  bool huntingLvlupAlwaysShow = true;
  int minFps = 0;
  int minPing = 0;

  // Its own members first, then those of the base.
  static const common::DocumentFields<ExtendedRaterConditionConfig>& Document();

  // The same seven members are listed again in Document(), so a new threshold has two lists to
  // join.
  ENGINE_FIELDS_WITH_BASE(ExtendedRaterConditionConfig, RaterConditionConfig, pvpKillDeathRatio,
                          pvpLvlUpKillDeathRatio, minimumKillsToCount, huntingXpTimeRatio,
                          huntingLvlupAlwaysShow, minFps, minPing)
};

}  // namespace orvane::gralmok
