#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "orvane/cloud/splittests/TimeMilestoneConfig.hpp"

namespace orvane::cloud {

// Which play-time milestone comes next and whether it has been passed; the
// reported ones are remembered in the save's "lastTimeMilestone" statistic
// (group "Analytics"), so each is reported once, in increasing order.
class TimeMilestoneChecker : public engine::Component {
 public:
  // The data holder's, found on first use; null when it holds none.
  TimeMilestoneConfig* Config();

  // The smallest milestone above the last reported one; -1 when none.
  int GetNextMilestone();
  // A next milestone exists and "gameplayTime" is above it.
  bool checkIfTimeMilestoneReadyToSend();
  void saveMilestoneReported(int milestone);

 private:
  TimeMilestoneConfig* config_ = nullptr;
};

// Play time as the milestone report carries it: hours filled to four
// digits, "H", minutes filled to two (3599 s gives 0000H60: the minutes are
// rounded, halves to even, and do not carry into the hours).
struct TimeMilestoneFormatter {
  static std::string FormatPlayTime(int seconds);
};

}  // namespace orvane::cloud
