#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/analytics/GralStatsConfig.hpp"
#include "orvane/game/analytics/RewardSource.hpp"
#include "orvane/game/progression/AttributeType.hpp"

namespace orvane::common {
struct GameplayStatistics;
}

namespace orvane::gralmok {

// The one entry point through which the game counts into the save's game
// statistics. Every count reaches the "total"/"total" counter; a counter
// kept per mode also lands under the current mode, and one kept per map also
// under the current map when its name contains "GreenHills". Nothing here
// writes the save document.
class GralStatisticsController : public common::SingletonBehaviour<GralStatisticsController> {
 public:
  enum class GemsSpendTarget : int { Attributes = 0, Skills = 1, Points = 2 };

  GralStatisticsController() = default;
  GralStatisticsController(const GralStatisticsController& o)
      : SingletonBehaviour(o), lowFrequencyTypes(o.lowFrequencyTypes) {}
  GralStatisticsController& operator=(const GralStatisticsController& o) {
    lowFrequencyTypes = o.lowFrequencyTypes;
    return *this;
  }

  // Hands the backend's statistics sender its snapshot of the counters.
  void OnStart() override;

  // The data holder's counters; null without one (logged once), and then
  // nothing is counted.
  const GralStatsConfig* StatsConfig();

  // Up to four additions of `value` (mode and map, total and map, mode and
  // total, total and total). Allocates only when a counter is first made.
  void IncrementStat(const StatParams& stat, int value);
  // The same additions into `record` for the given mode and map names.
  static void CountInto(common::GameplayStatistics& record, const StatParams& stat, int value,
                        std::string_view mode, std::string_view map);
  // IncrementStat of one counter of the config on the world's controller.
  static void Count(StatParams GralStatsConfig::*stat, int value);
  void PointsBought(int value);
  void GemsBought(int value);
  void GemsReceived(RewardSource source, int value);
  void GemsSpent(GemsSpendTarget target, int value);
  void PointsSpentOnAttribute(AttributeType attribute, int value);
  // Exact match against `lowFrequencyTypes` (country codes).
  bool IsLowFrequencyType(std::string_view type) const;
  // A hook for the developer tools' simulated connection; does nothing.
  void OnAppStart() {}

  std::vector<std::string> lowFrequencyTypes;

  ENGINE_FIELDS(GralStatisticsController, lowFrequencyTypes)

 private:
  static common::GameplayStatistics* Record();
  const GralStatsConfig* statsConfig = nullptr;
  bool configLooked_ = false;
};

}  // namespace orvane::gralmok
