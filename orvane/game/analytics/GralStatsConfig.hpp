/*
 * Describes the game's counters as data, each one a text key with three flags. Code reaches a
 * counter in two ways: by pointer to member, as in
 * GralStatisticsController::Count(&GralStatsConfig::travelledDistance, units), or by the same text
 * key directly on the save's GameplayStatistics, as the launch statistics and the reports do. The
 * compiler checks only the first way, so a changed key must also be changed wherever it is written
 * out as text.
 */
#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/analytics/StatParams.hpp"

namespace orvane::gralmok {

// Every counter of the game statistics. Each field is named after its
// counter; the app-level five are kept as grand totals only, the others also
// per game mode and per map. The shipped asset may change the flags.
class GralStatsConfig : public engine::Asset {
 public:
  // Holds a moment, not a count: LaunchTimeAndVersionStatisticsController overwrites it with
  // milliseconds since 1970, using the 64-bit SetStatLong. Adding to it like an ordinary counter
  // would spoil the time.
  StatParams currentActivationTime{"currentActivationTime", true, false, false};
  StatParams lastActivationTime{"lastActivationTime", true, false, false};
  StatParams activeTimeTotal{"activeTimeTotal", true, false, false};
  // Rises on starts and on resumes, while appLaunchCount rises on starts only: one start followed
  // by two resumes gives 3 and 1.
  StatParams appActivationCount{"appActivationCount", true, false, false};
  StatParams appLaunchCount{"appLaunchCount", true, false, false};
  // The per-mode figure is read back: the reports fetch this counter under "pvp"/"total" and
  // divide it by the overall one to get the pvp share, so it must stay counted per mode.
  StatParams gameplayTime{"gameplayTime", true, true, true};
  StatParams levelsLaunched{"levelsLaunched", true, true, true};
  StatParams xpReceived{"xpReceived", true, true, true};
  StatParams pointsBought{"pointsBought", true, true, true};
  StatParams pointsReceived{"pointsReceived", true, true, true};
  StatParams pointsReceivedFromNPCDamage{"pointsReceivedFromNPCDamage", true, true, true};
  StatParams pointsReceivedFromNPCKills{"pointsReceivedFromNPCKills", true, true, true};
  StatParams pointsReceivedFromPlayerKills{"pointsReceivedFromPlayerKills", true, true, true};
  StatParams pointsReceivedFromPlayerDamage{"pointsReceivedFromPlayerDamage", true, true, true};
  StatParams gemsBought{"gemsBought", true, true, true};
  StatParams gemsReceived{"gemsReceived", true, true, true};
  StatParams gemsReceivedFromLevelup{"gemsReceivedFromLevelup", true, true, true};
  StatParams pointsSpent{"pointsSpent", true, true, true};
  StatParams pointsSpentOnHealth{"pointsSpentOnHealth", true, true, true};
  StatParams pointsSpentOnDamage{"pointsSpentOnDamage", true, true, true};
  StatParams pointsSpentOnDefense{"pointsSpentOnDefense", true, true, true};
  StatParams pointsSpentOnSpeed{"pointsSpentOnSpeed", true, true, true};
  StatParams gemsSpent{"gemsSpent", true, true, true};
  StatParams gemsSpentOnSkills{"gemsSpentOnSkills", true, true, true};
  StatParams gemsSpentOnPoints{"gemsSpentOnPoints", true, true, true};
  StatParams deaths{"deaths", true, true, true};
  StatParams deathsByPlayer{"deathsByPlayer", true, true, true};
  StatParams deathsByNPC{"deathsByNPC", true, true, true};
  StatParams playerKills{"playerKills", true, true, true};
  StatParams npcKills{"npcKills", true, true, true};
  StatParams tabsOpenTimeSafe{"tabsOpenTimeSafe", true, true, true};
  StatParams tabsOpenTimeHostile{"tabsOpenTimeHostile", true, true, true};
  StatParams tabsOpenCountSafe{"tabsOpenCountSafe", true, true, true};
  StatParams tabsOpenCountHostile{"tabsOpenCountHostile", true, true, true};
  StatParams damageDealt{"damageDealt", true, true, true};
  StatParams damageReceived{"damageReceived", true, true, true};
  // MovementStatisticsMediator adds to it in whole units, one rounded sum per report.
  StatParams travelledDistance{"travelledDistance", true, true, true};

  // Repeats the counters declared above by name, so a new counter needs an entry here as well as
  // its own declaration.
  ENGINE_FIELDS(GralStatsConfig, currentActivationTime, lastActivationTime, activeTimeTotal,
                appActivationCount, appLaunchCount, gameplayTime, levelsLaunched, xpReceived, pointsBought,
                pointsReceived, pointsReceivedFromNPCDamage, pointsReceivedFromNPCKills,
                pointsReceivedFromPlayerKills, pointsReceivedFromPlayerDamage, gemsBought, gemsReceived,
                gemsReceivedFromLevelup, pointsSpent, pointsSpentOnHealth, pointsSpentOnDamage,
                pointsSpentOnDefense, pointsSpentOnSpeed, gemsSpent, gemsSpentOnSkills, gemsSpentOnPoints,
                deaths, deathsByPlayer, deathsByNPC, playerKills, npcKills, tabsOpenTimeSafe,
                tabsOpenTimeHostile, tabsOpenCountSafe, tabsOpenCountHostile, damageDealt, damageReceived,
                travelledDistance)
};

}  // namespace orvane::gralmok
