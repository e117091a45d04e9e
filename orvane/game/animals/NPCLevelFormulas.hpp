#pragma once
#include "orvane/common/characters/NPCStatConfig.hpp"
#include "orvane/game/animals/NPCEconomyConfig.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"

namespace orvane::gralmok {

// An animal's stat value and kill experience at a level, with the global
// tuning given (or, in the one-argument forms, the shipped and configured
// NPCGlobalConfig; with none, the defaults, which cap everything at 0).
class NPCLevelFormulas {
 public:
  // The row scaled by the multiplier of its name (1 when none matches), capped
  // by the global stat cap.
  static float StatValue(int level, const common::NPCStatConfig& row, const NPCGlobalConfig& global);
  static float StatValue(int level, const common::NPCStatConfig& row);
  // Rounded to the nearest integer, halves to even.
  static int KillExperience(int level, const NPCEconomyConfig& economy, const NPCGlobalConfig& global);
  static int KillExperience(int level, const NPCEconomyConfig& economy);
};

}  // namespace orvane::gralmok
