/*
 * Finds the next play-time milestone to report by comparing the configured list with the last one
 * recorded in the save. Once a milestone is reported, saveMilestoneReported must record it, or the
 * same one stays next.
 */
#include "orvane/cloud/splittests/TimeMilestoneChecker.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/splittests/SavedStatistics.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::cloud {
namespace {
constexpr std::string_view kAnalytics = "Analytics";
constexpr std::string_view kLastMilestone = "lastTimeMilestone";

int ReadInt(std::string_view outer, std::string_view name) {
  return SavedStatistics::ReadInt(outer, SavedStatistics::kTotal, name);
}

std::string Filled(long long number, std::size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}
}  // namespace

// Only a found config is kept, so a call made too early is retried later.
TimeMilestoneConfig* TimeMilestoneChecker::Config() {
  if (config_ == nullptr)
    if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
      config_ = holder->GetConfig<TimeMilestoneConfig>();
  return config_;
}

// The list may be in any order: after 600, the milestones 3600, 600 and 1800 give 1800. With
// nothing recorded the last one reads as 0.
int TimeMilestoneChecker::GetNextMilestone() {
  const TimeMilestoneConfig* config = Config();
  if (config == nullptr) return -1;
  const int last = ReadInt(kAnalytics, kLastMilestone);
  constexpr int kNone = std::numeric_limits<int>::max();
  int best = kNone;
  for (int m : config->milestones)
    if (last < m && m < best) best = m;
  return best == kNone ? -1 : best;
}

// Strictly greater: milestone 1800 is ready from 1801.
bool TimeMilestoneChecker::checkIfTimeMilestoneReadyToSend() {
  const int next = GetNextMilestone();
  return next != -1 && ReadInt(SavedStatistics::kTotal, "gameplayTime") > next;
}

void TimeMilestoneChecker::saveMilestoneReported(int milestone) {
  if (common::CommonSaveHolder* save = SavedStatistics::Save())
    save->GameStatistics().GetOrAdd(kAnalytics, SavedStatistics::kTotal, kLastMilestone).StatValue =
        milestone;
}

// 7265 seconds give 2 hours and 1.08 minutes, so "0002H01".
std::string TimeMilestoneFormatter::FormatPlayTime(int seconds) {
  const int hours = seconds / 3600;
  const float minutes = static_cast<float>(seconds % 3600) / 60.0f;
  return Filled(hours, 4) + "H" + Filled(static_cast<long long>(std::nearbyint(minutes)), 2);
}

ENGINE_COMPONENT(TimeMilestoneChecker);

}  // namespace orvane::cloud
