/*
 * Decides which variant of each available split test applies to the player and returns the new
 * list of records. A pass compares every such test with its saved record, then continues,
 * switches, ends or newly assigns a variant, and announces the outcome where one is due. The saved
 * records, the pass time and the list being built are members shared by the helpers, so these work
 * only within processABtests. Last, the variants of tests that divide servers are published.
 */
#include "orvane/cloud/splittests/ABtestManager.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/cloud/splittests/SavedStatistics.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::cloud {
namespace {
using common::AppliedABTest;
using common::AppliedABTests;

// Completion date of a record that has not been closed.
const common::SerializedDateTime kNever{common::SerializedDateTime::MaxMilliseconds, 0.0f};

void Announce(ABtest& test, std::string_view variant) {
  common::Messenger<ABtest*, std::string>::Broadcast(ABtestManager::kProcessEvent, &test,
                                                     std::string(variant));
}
}  // namespace

int IndexOfTest(const AppliedABTests& records, const ABtest& test) {
  const auto& list = records.AppliedTests;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Id == test.id) return static_cast<int>(i);
  return -1;
}

void ABtestManager::OnStart() {
  conditionChecker_ = engine::FindFirst<CloudConditionChecker>();
  if (conditionChecker_ == nullptr) logging::Warn("cloud", "ABtestManager.ConditionChecker NOT FOUND");
}

AppliedABTests ABtestManager::processABtests(const ABTestSetup& setup) {
  currentTests_ = AppliedABTests();
  common::CommonSaveHolder* save = SavedStatistics::Save();
  const CloudBackendPlayerState& player = *CloudBackendPlayerState::Instance();
  processingTime_ = player.getCurrentSerializedDateTime();
  // Points at the save's own records, not a copy, so they must not change during the pass. Without
  // a save every test is treated as new.
  previous_ = save ? &save->AppliedTests() : nullptr;
  // An unavailable test gets neither a record nor an announcement, so its saved record is absent
  // from the result.
  for (ABtest* test : setup.abtests)
    if (test != nullptr && test->IsAvailable()) processTest(*test, player.abTestingId);
  previous_ = nullptr;
  // Moving leaves the member in an unspecified state, hence the fresh value assigned next.
  AppliedABTests result = std::move(currentTests_);
  currentTests_ = AppliedABTests();
  publishServerDividingTests(result, setup);
  return result;
}

const AppliedABTest* ABtestManager::findSavedTest(const ABtest& test) const {
  if (previous_ == nullptr) return nullptr;
  const int index = IndexOfTest(*previous_, test);
  return index < 0 ? nullptr : &previous_->AppliedTests[static_cast<std::size_t>(index)];
}

void ABtestManager::processTest(ABtest& test, int number) {
  // A saved real variant is continued or ended, and the test's dates are not consulted again, so
  // it can outlast endDate. A saved "none" either stays or competes again like a new test,
  // depending on allowLaterApplyIfConditionsChangeToTrue.
  if (const AppliedABTest* saved = findSavedTest(test)) {
    if (!ABtest::IsNoneVariant(saved->AppliedVariant)) {
      if (test.disableWhenConditionsNoLongerTrue && !areConditionsMet(test))
        disableTest(test, true);
      else
        continueAppliedTest(test, number, *saved);
      return;
    }
    if (!test.allowLaterApplyIfConditionsChangeToTrue) {
      currentTests_.AppliedTests.push_back(*saved);  // stays excluded
      return;
    }
  }
  tryApplyNewTest(test, number);
}

bool ABtestManager::areConditionsMet(const ABtest& test) {
  // Without a checker, conditions count as met.
  return conditionChecker_ == nullptr || conditionChecker_->checkConditions(test.conditions);
}

void ABtestManager::tryApplyNewTest(ABtest& test, int number) {
  // Outside the dates the test is left out of the result and nothing is announced.
  if (!test.IsInDateRange(processingTime_)) return;
  if (areConditionsMet(test))
    assignVariant(test, number);
  else
    disableTest(test, true);
}

void ABtestManager::assignVariant(ABtest& test, int number) {
  // A number that no range holds yields the default "none" variant, which is recorded as such.
  const ABTestVariant variant = test.GetVariantForNumber(number);
  if (ABtest::IsNoneVariant(variant.name))
    disableTest(test, true);
  else
    applyVariant(test, variant, true);
}

void ABtestManager::continueAppliedTest(ABtest& test, int number, const AppliedABTest& saved) {
  // The saved variant is no longer in the definition, so the test ends for this player.
  if (!test.HasVariant(saved.AppliedVariant)) {
    disableTest(test, true);
  } else if (test.forceVariantChange && test.GetVariantNameForNumber(number) != saved.AppliedVariant) {
    // Moving to no variant ends the test once: one "none" record, announced.
    if (ABtest::IsNoneVariant(test.GetVariantNameForNumber(number))) {
      disableTest(test, true);
      return;
    }
    // Say "A" is saved and the number now falls into "B". This adds a silent "none" record, which
    // applyVariant removes before adding "B", leaving one record and one announcement.
    disableTest(test, false);
    assignVariant(test, number);
  } else {
    // The record keeps its dates, but the variant is announced again on each pass so that
    // processors can apply it.
    currentTests_.AppliedTests.push_back(saved);
    Announce(test, saved.AppliedVariant);
  }
}

void ABtestManager::applyVariant(ABtest& test, const ABTestVariant& variant, bool announce) {
  AppliedABTest record{test.id, variant.name, processingTime_, kNever};
  // A change from a different saved variant, "none" included, carries over the saved AppliedDate;
  // a test with no saved record gets the time of this pass.
  if (const AppliedABTest* saved = findSavedTest(test); saved && saved->AppliedVariant != variant.name)
    record.AppliedDate = saved->AppliedDate;
  removePendingNoneRecord(test.id);
  currentTests_.AppliedTests.push_back(std::move(record));
  if (announce) Announce(test, variant.name);
}

void ABtestManager::disableTest(ABtest& test, bool announce) {
  AppliedABTest record{test.id, std::string(ABtest::VARIANT_NONE), processingTime_, kNever};
  // Ending a real variant stamps both dates with this pass's time. A repeated "none" keeps its
  // saved AppliedDate, so that date does not move forward on every pass.
  if (const AppliedABTest* saved = findSavedTest(test)) {
    if (!ABtest::IsNoneVariant(saved->AppliedVariant))
      record.CompletedDate = processingTime_;
    else
      record.AppliedDate = saved->AppliedDate;
  }
  currentTests_.AppliedTests.push_back(std::move(record));
  if (announce) Announce(test, ABtest::VARIANT_NONE);
}

void ABtestManager::removePendingNoneRecord(std::string_view id) {
  auto& list = currentTests_.AppliedTests;
  // Only a "none" record matches, so a real variant already recorded is never removed here.
  const auto pending = std::find_if(list.begin(), list.end(), [&](const AppliedABTest& r) {
    return r.Id == id && ABtest::IsNoneVariant(r.AppliedVariant);
  });
  if (pending != list.end()) list.erase(pending);
}

void ABtestManager::publishServerDividingTests(const AppliedABTests& result, const ABTestSetup& setup) {
  std::vector<ServerDividingABTest> dividing;
  for (const ABtest* test : setup.abtests) {
    // Uses the same availability test as the pass. An available test without a record, for example
    // one outside its dates, is still published, as "none".
    if (test == nullptr || !test->IsAvailable() || !test->dividesMultiplayerServers) continue;
    const int index = IndexOfTest(result, *test);
    dividing.push_back({test->id, index < 0
                                      ? std::string(ABtest::VARIANT_NONE)
                                      : result.AppliedTests[static_cast<std::size_t>(index)].AppliedVariant});
  }
  InnerCloudStatus::Instance()->SetServerDividingTests(std::move(dividing));
}

ENGINE_COMPONENT(ABtestManager);

}  // namespace orvane::cloud
