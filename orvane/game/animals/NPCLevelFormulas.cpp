/*
 * Picks the inputs for an animal's level formulas and makes the results usable, while the
 * arithmetic itself is left to NPCStatFormulas. Stat values get a neutral multiplier where the
 * tuning names none, and kill experience is turned from a float into an int. The overloads without
 * a global config look one up on each call, so a config that becomes available later is used from
 * the next call on.
 */
#include "orvane/game/animals/NPCLevelFormulas.hpp"

#include <cmath>
#include <limits>

#include "orvane/game/animals/NPCStatFormulas.hpp"

namespace orvane::gralmok {

namespace {
const NPCGlobalConfig& GlobalOrDefaults() {
  static const NPCGlobalConfig defaults;
  const NPCGlobalConfig* loaded = NPCGlobalConfig::Instance();
  return loaded ? *loaded : defaults;
}
}  // namespace

float NPCLevelFormulas::StatValue(int level, const common::NPCStatConfig& row,
                                  const NPCGlobalConfig& global) {
  float multiplier = global.GetMultiplier(row.Name());
  // A negative multiplier stands for no entry; 0 is a real setting and passes through.
  if (multiplier < 0.0f) multiplier = 1.0f;
  return NPCStatFormulas::StatAtLevel(level, multiplier, row.BaseValue(), row.ValuePerLevel(),
                                      global.NPCGlobalStatCap());
}

float NPCLevelFormulas::StatValue(int level, const common::NPCStatConfig& row) {
  return StatValue(level, row, GlobalOrDefaults());
}

int NPCLevelFormulas::KillExperience(int level, const NPCEconomyConfig& economy,
                                     const NPCGlobalConfig& global) {
  const float xp = NPCStatFormulas::KillExperience(level, global.XPKillMultiplier(),
                                                   economy.XPKillMultiplier(), economy.XPForPlayerBase(),
                                                   economy.XpForPlayerPerLevel(), global.NPCMaxXPForKill());
  // Bad tuning (NaN, or beyond an int) must not turn into an undefined cast.
  if (!std::isfinite(xp)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(xp));
  // Compared as doubles because a float cannot hold 2147483647 exactly. Halves go to even in the
  // default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

int NPCLevelFormulas::KillExperience(int level, const NPCEconomyConfig& economy) {
  return KillExperience(level, economy, GlobalOrDefaults());
}

}  // namespace orvane::gralmok
