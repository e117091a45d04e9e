/*
 * Adds game events to the statistics kept in the save, guided by a config that says which stats
 * count and how finely they are split. Callers use either the static Count with a pointer to a
 * config member or a method for gems and points, and both end in IncrementStat, which finds the
 * save record and the current mode and map. CountInto then writes one value into up to four cells
 * of that record. When the config or the save is absent, nothing is counted and no error is
 * raised.
 */
#include "orvane/game/analytics/GralStatisticsController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/cloud/client/PurchaseCloud.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/analytics/BackendStatisticsSnapshot.hpp"
#include "orvane/game/analytics/GameContext.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralStatisticsController);
ENGINE_TYPE(GralStatisticsController);

namespace {
// Matched as a part of the map name, so any map whose name contains this text gets its own cells.
constexpr std::string_view kBreakdownMaps = "GreenHills";
constexpr std::string_view kTotal = common::Statistic::TOTAL;
}  // namespace

void GralStatisticsController::OnStart() {
  // The snapshot is built each time the source is called, so it is not frozen at start. The lambda
  // captures nothing and therefore holds no pointer to this controller.
  if (cloud::PurchaseCloud* cloud = engine::FindFirst<cloud::PurchaseCloud>())
    cloud->SetStatisticsSource([] { return BackendStatisticsSnapshot::Build(); });
}

const GralStatsConfig* GralStatisticsController::StatsConfig() {
  // The flag remembers the lookup and not its success: if the first call finds no config, null is
  // returned from then on, so the configs must be available before the first stat is counted.
  if (!configLooked_) {
    statsConfig = GameConfigManager::Instance()->Find<GralStatsConfig>();
    configLooked_ = true;
  }
  return statsConfig;
}

common::GameplayStatistics* GralStatisticsController::Record() {
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  return save ? &save->GameStatistics() : nullptr;
}

// The map name is fetched only for stats split by level; for others an empty name is passed, which
// CountInto treats as no map split.
void GralStatisticsController::IncrementStat(const StatParams& stat, int value) {
  if (!stat.CountThisStat()) return;
  if (common::GameplayStatistics* record = Record())
    CountInto(*record, stat, value, GameContext::CurrentModeName(),
              stat.LevelSpecific() ? GameContext::CurrentMapName() : std::string_view());
}

// Works on the record, mode and map it is given, hence its own CountThisStat test. For a stat
// split by mode and level, a value of 3 in mode M on map GreenHills adds 3 to four cells: M with
// GreenHills, total with GreenHills, M with total, and total with total. On a map without the
// breakdown text only the last two are written.
void GralStatisticsController::CountInto(common::GameplayStatistics& record, const StatParams& stat,
                                         int value, std::string_view mode, std::string_view map) {
  if (!stat.CountThisStat()) return;
  const std::string_view name = stat.Name();
  const bool perMap = stat.LevelSpecific() && map.find(kBreakdownMaps) != std::string_view::npos;
  if (stat.ModeSpecific()) {
    if (perMap) {
      record.AddToStat(name, value, mode, map);
      record.AddToStat(name, value, kTotal, map);
    }
    record.AddToStat(name, value, mode, kTotal);
  } else if (perMap) {
    record.AddToStat(name, value, kTotal, map);
  }
  // Written for every counted stat whatever its splits, so the grand total never depends on mode
  // or map.
  record.AddToStat(name, value, kTotal, kTotal);
}

// The member pointer lets a caller name a stat without holding the config; it is applied only once
// the config is known to exist.
void GralStatisticsController::Count(StatParams GralStatsConfig::*stat, int value) {
  GralStatisticsController* statistics = Instance();
  if (const GralStatsConfig* config = statistics->StatsConfig())
    statistics->IncrementStat(config->*stat, value);
}

void GralStatisticsController::PointsBought(int value) {
  if (const GralStatsConfig* config = StatsConfig()) IncrementStat(config->pointsBought, value);
}

void GralStatisticsController::GemsBought(int value) {
  if (const GralStatsConfig* config = StatsConfig()) IncrementStat(config->gemsBought, value);
}

// The total grows for every source, the second stat only for level-ups: 10 gems from a level-up
// add 10 to both, 10 from elsewhere only to gemsReceived.
void GralStatisticsController::GemsReceived(RewardSource source, int value) {
  const GralStatsConfig* config = StatsConfig();
  if (!config) return;
  IncrementStat(config->gemsReceived, value);
  if (source == RewardSource::LevelUp) IncrementStat(config->gemsReceivedFromLevelup, value);
}

void GralStatisticsController::GemsSpent(GemsSpendTarget target, int value) {
  const GralStatsConfig* config = StatsConfig();
  if (!config) return;
  IncrementStat(config->gemsSpent, value);
  // Other targets count in gemsSpent alone, so the two detailed stats can add up to less than the
  // total.
  if (target == GemsSpendTarget::Points)
    IncrementStat(config->gemsSpentOnPoints, value);
  else if (target == GemsSpendTarget::Skills)
    IncrementStat(config->gemsSpentOnSkills, value);
}

void GralStatisticsController::PointsSpentOnAttribute(AttributeType attribute, int value) {
  const GralStatsConfig* config = StatsConfig();
  if (!config) return;
  switch (attribute) {
    case AttributeType::Health:
      IncrementStat(config->pointsSpentOnHealth, value);
      break;
    case AttributeType::Damage:
      IncrementStat(config->pointsSpentOnDamage, value);
      break;
    case AttributeType::Defence:
      IncrementStat(config->pointsSpentOnDefense, value);
      break;
    case AttributeType::Speed:
      IncrementStat(config->pointsSpentOnSpeed, value);
      break;
    // An attribute without a stat of its own still reaches the pointsSpent line below the switch.
    default:
      break;
  }
  IncrementStat(config->pointsSpent, value);
}

// Compares whole names with case, so a partial name does not match; an empty list gives false.
bool GralStatisticsController::IsLowFrequencyType(std::string_view type) const {
  return std::find(lowFrequencyTypes.begin(), lowFrequencyTypes.end(), type) != lowFrequencyTypes.end();
}

}  // namespace orvane::gralmok
