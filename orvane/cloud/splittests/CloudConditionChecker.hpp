#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "orvane/cloud/splittests/CloudCondition.hpp"

namespace orvane::common {
class CommonSaveHolder;
}

namespace orvane::cloud {

// Decides whether every condition of a list holds for the current player.
// Knows the app's, the purchases' and the backend player state's values;
// the game's checker adds its own through the two hooks.
class CloudConditionChecker : public engine::Component {
 public:
  // All hold (an empty list holds); stops at the first that fails.
  virtual bool checkConditions(const std::vector<CloudCondition>& conditions);
  // A condition on a value nobody provides holds.
  bool checkCondition(const CloudCondition& condition);

  // Whether the hook has a value for the condition's variable; when it has,
  // `satisfied` tells whether the value lies in the range.
  virtual bool checkNumericCondition(const CloudCondition& condition, bool& satisfied);
  virtual bool checkStringCondition(const CloudCondition& condition, bool& satisfied);

 protected:
  // The loaded common save, or null; while checkConditions runs, looked up
  // once for the whole list.
  common::CommonSaveHolder* Save();

 private:
  common::CommonSaveHolder* listSave_ = nullptr;
  bool inList_ = false;
};

}  // namespace orvane::cloud
