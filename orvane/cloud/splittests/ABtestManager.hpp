#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/cloud/splittests/ABTestSetup.hpp"
#include "orvane/common/services/AppliedABTests.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::cloud {

class CloudConditionChecker;

// Index of the first record with the test's id, else -1.
int IndexOfTest(const common::AppliedABTests& records, const ABtest& test);

// Decides once per cloud start which variant of each split test the player
// is in, keeps the decision stable across starts (it travels in the save's
// applied tests) and announces every decision as "cloudEvent_processABTest"
// (the test and the variant name) to the per-test processors.
class ABtestManager : public engine::Component {
 public:
  static constexpr std::string_view kProcessEvent = "cloudEvent_processABTest";

  // Finds the scene's condition checker; without one every condition holds.
  void OnStart() override;

  // The records of earlier starts are the loaded common save's applied tests
  // (none without a save); the caller stores the result there. Publishes the
  // server-dividing tests to the cloud status.
  common::AppliedABTests processABtests(const ABTestSetup& setup);
  // No records at all, for a start with split-test configuration off.
  common::AppliedABTests processEmptyABtests() { return {}; }

 private:
  void processTest(ABtest& test, int number);
  bool areConditionsMet(const ABtest& test);
  void tryApplyNewTest(ABtest& test, int number);
  void assignVariant(ABtest& test, int number);
  void continueAppliedTest(ABtest& test, int number, const common::AppliedABTest& saved);
  void applyVariant(ABtest& test, const ABTestVariant& variant, bool announce);
  void disableTest(ABtest& test, bool announce);
  void removePendingNoneRecord(std::string_view id);
  const common::AppliedABTest* findSavedTest(const ABtest& test) const;
  static void publishServerDividingTests(const common::AppliedABTests& result, const ABTestSetup& setup);

  common::AppliedABTests currentTests_;
  CloudConditionChecker* conditionChecker_ = nullptr;
  common::SerializedDateTime processingTime_;
  const common::AppliedABTests* previous_ = nullptr;  // during a run only
};

}  // namespace orvane::cloud
