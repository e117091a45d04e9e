/*
 * Checks how conditions are judged against the save's statistics, its purchase data and the
 * backend player state. The fixture fills these sources with known numbers, and the helpers build
 * conditions that accept one exact number or a list of texts. Cases then cover reading each
 * variable, stopping at the first failure in a list, names without a value of the asked kind, and
 * letter case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"

namespace orvane::cloud {
namespace {

// An exact range of one number makes the condition hold for that value alone, so a reading that is
// off by one shows up.
CloudCondition Numeric(std::string variable, int exact) {
  CloudCondition c;
  c.conditionVariable = std::move(variable);
  OrvRangeInt range;
  range.type = RangeType::Exact, range.exactNumbers = {exact};
  c.variableRange = range;
  return c;
}
// Switching isNumericCondition off is what selects the string range; the numeric range is left
// unset.
CloudCondition Text(std::string variable, std::vector<std::string> accepted, bool caseSensitive) {
  CloudCondition c;
  c.conditionVariable = std::move(variable);
  c.isNumericCondition = false;
  RangeString range;
  range.exactStrings = std::move(accepted), range.isCaseSensitiveIfExact = caseSensitive;
  c.variableRangeString = range;
  return c;
}

class CloudConditionCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::CommonDataHolder& holder = *common::CommonDataHolder::Instance();
    holder.SetSave(std::make_shared<common::CommonSaveHolder>(), "Configs/Common/CommonSaveHolder");
    std::shared_ptr<common::CommonSaveHolder> save =
        holder.GetSave<common::CommonSaveHolder>();  // the working copy
    // The counters have different values, so reading the wrong one cannot pass by chance.
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, std::int64_t>>{{"activeTimeTotal", 5'000'000'000LL},
                                                           {"lastActivationTime", 77},
                                                           {"gameplayTime", 100},
                                                           {"appActivationCount", 4},
                                                           {"appLaunchCount", 5},
                                                           {"levelsLaunched", 6}})
      save->gameStatistics.Stat(name, "total", "total").StatValue = value;
    // A counter of the same name in another group is not the one read.
    save->gameStatistics.Stat("gameplayTime", "Analytics", "total").StatValue = 7;
    save->appStatistics.FirstVersion = 1000000;
    save->appStatistics.LastVersion = 1020300;
    save->purchaseData.iapCount.SetValue(2);
    save->purchaseData.iapValuesSum.SetValue(998);
    save->purchaseData.lastIapValue.SetValue(499);
    // Later than the gameplay time of 100 on purpose: gameplayTimeSinceIAP is then 100 - 130 =
    // -30, which shows that the difference is not cut off at zero.
    save->purchaseData.lastIapGameplayTime.SetValue(130);
    // One minute before the device clock, so timeSinceIAP reads 60000 milliseconds.
    save->purchaseData.lastIapTime.SetMillisecondsSince1970(now_ - 60'000);
    save_ = save;
    CloudBackendPlayerState& p = *CloudBackendPlayerState::Instance();
    // Too large for an int; the condition sees it capped at 2147483647.
    p.createdAt.SetMillisecondsSince1970(1'700'000'000'000LL);
    p.lastLogin.SetMillisecondsSince1970(20);
    p.previousLogin.SetMillisecondsSince1970(10);
    p.timeZoneOffset = 2.5f;  // tests as 2 (halves to even)
    p.loginCount = 9;
    // Tests as 499, a hundred times the amount.
    p.amountSpent = 4.99f;
    p.countryCode = "pl";
    p.languageCode = "en";
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  std::shared_ptr<common::CommonSaveHolder> save_;
  // The device clock of a virtual world (the player state is not filled).
  std::int64_t now_ = 1767225600000LL;
  // Created while the fixture is constructed, so it must be declared after scope_. It exists
  // before SetUp fills the save and player state, which means the values are read when a condition
  // is checked.
  CloudConditionChecker* checker_ = engine::Object::Create("checker")->AddComponent<CloudConditionChecker>();
};

TEST_F(CloudConditionCheckerTest, EveryVariableReadsItsValue) {
  const std::vector<std::pair<std::string, int>> rows = {
      {"firstVersion", 1000000},
      {"lastVersion", 1020300},
      {"currentVersion", common::VersionUtils::CurrentIndexedVersion()},
      {"activeTimeTotal", 2147483647},  // 64-bit, through the float test
      {"lastActivationTime", 77},
      {"gameplayTime", 100},
      {"appActivationCount", 4},
      {"appLaunchCount", 5},
      {"levelsLaunched", 6},
      {"gameplayTimeSinceIAP", -30},
      {"IAPCount", 2},
      {"IAPValues", 998},
      {"lastIAPValue", 499},
      {"timeSinceIAP", 60'000},
      {"createdAt", 2147483647},
      {"timeZoneOffset", 2},
      {"loginCount", 9},
      {"lastLoginTime", 20},
      {"previousLoginTime", 10},
      {"amountSpent", 499},
  };
  for (const auto& [variable, value] : rows) {
    bool satisfied = false;
    // The return value tells that the variable was found; whether its value lies in the range is
    // in satisfied. Both are needed, since an unknown variable would also pass checkCondition.
    EXPECT_TRUE(checker_->checkNumericCondition(Numeric(variable, value), satisfied)) << variable;
    EXPECT_TRUE(satisfied) << variable << " is " << value;
    // The neighbouring number must fail, or a checker that accepts everything would pass. At
    // 2147483647 the neighbour is taken below, because adding one would overflow int.
    EXPECT_FALSE(checker_->checkCondition(Numeric(variable, value == 2147483647 ? value - 1 : value + 1)))
        << variable;
  }
}

TEST_F(CloudConditionCheckerTest, ListHoldsUntilTheFirstFailure) {
  // With no conditions there is nothing to fail, so the list holds.
  EXPECT_TRUE(checker_->checkConditions({}));
  logging::Capture log;
  CloudCondition noRange = Numeric("loginCount", 0);
  // A condition without a range logs a warning when it is evaluated, which makes it a marker for
  // how far the list was worked through.
  noRange.variableRange.reset();
  // The login count of 9 holds, the purchase count is 2 and not 1, so the third condition is never
  // reached.
  EXPECT_FALSE(checker_->checkConditions({Numeric("loginCount", 9), Numeric("IAPCount", 1), noRange}));
  EXPECT_FALSE(log.Contains("no numeric range")) << "evaluation stopped at the failing condition";
  EXPECT_FALSE(checker_->checkConditions({noRange}));
  EXPECT_TRUE(log.Contains(logging::Level::Warn, "no numeric range"));
}

TEST_F(CloudConditionCheckerTest, UnknownVariablesHoldInTheBase) {
  // Index 0 exists because SetUp has already stored counters. The size is taken first to show that
  // asking for an unknown name does not create a counter.
  const std::size_t counters =
      save_->gameStatistics.OuterStatisticsHolders[0].InnerStatistics[0].Statistics.size();
  EXPECT_TRUE(checker_->checkCondition(Numeric("gems", 12345)));
  EXPECT_EQ(save_->gameStatistics.OuterStatisticsHolders[0].InnerStatistics[0].Statistics.size(), counters);
  // A variable of the other kind is treated like an unknown one: the condition holds instead of
  // failing.
  EXPECT_TRUE(checker_->checkCondition(Numeric("countryCode", 1))) << "no numeric value for a text variable";
  EXPECT_TRUE(checker_->checkCondition(Text("loginCount", {"x"}, false))) << "no text value for a number";
}

TEST_F(CloudConditionCheckerTest, TextConditionsByCase) {
  // The stored code is the lower-case "pl", so "PL" matches it when case is ignored and fails when
  // it counts.
  EXPECT_TRUE(checker_->checkCondition(Text("countryCode", {"DE", "PL"}, false)));
  EXPECT_FALSE(checker_->checkCondition(Text("countryCode", {"DE", "PL"}, true)));
  EXPECT_TRUE(checker_->checkCondition(Text("languageCode", {"en"}, true)));
  EXPECT_FALSE(checker_->checkCondition(Text("languageCode", {"de"}, false)));
}

}  // namespace
}  // namespace orvane::cloud
