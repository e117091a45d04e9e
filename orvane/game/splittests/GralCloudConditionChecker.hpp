#pragma once
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"

namespace orvane::gralmok {

// The game's condition checker: besides the framework's variables it answers
// "xpLevel" and every counter of the player's "total" game statistics, so a
// numeric condition in the game is always decided by a value (a counter the
// save lacks counts as 0 and is not added to the save).
class GralCloudConditionChecker : public cloud::CloudConditionChecker {
 public:
  bool checkNumericCondition(const cloud::CloudCondition& condition, bool& satisfied) override;
  bool checkStringCondition(const cloud::CloudCondition& condition, bool& satisfied) override;
};

}  // namespace orvane::gralmok
