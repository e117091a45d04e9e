/*
 * Checks the two static decisions about an in-house advert: whether it is meant for this game,
 * from its own flag and lists, and whether it is meant for this player, from purchases and cloud
 * conditions. Each test fills an InHouseAdConfig by hand and calls the decision directly, with no
 * controller or download involved. The purchase count reaches the code through the save, and the
 * condition's value through the installed statistics source. The fixture puts both in place before
 * each test body runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/cloud/splittests/SaveStatisticsSource.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/adverts/InHouseAdEligibility.hpp"

namespace orvane::gralmok {
namespace {

constexpr const char* kGame = "com.orvane.gralmok";

// Answers with the same number whatever names are asked for, so a test sets the player's value by
// one assignment. Writes are dropped and cannot disturb it.
class OneStatistic : public cloud::SaveStatisticsSource {
 public:
  std::int64_t GetStatistic(std::string_view, std::string_view, std::string_view) override { return value; }
  void SetStatistic(std::string_view, std::string_view, std::string_view, std::int64_t) override {}
  int FirstVersion() override { return 0; }
  int LastVersion() override { return 0; }
  std::int64_t value = 0;
};

cloud::CloudCondition LevelsLaunched(cloud::OrvRangeInt range) {
  cloud::CloudCondition condition;
  condition.conditionVariable = "levelsLaunched";
  condition.variableRange = range;
  return condition;
}

class InHouseAdEligibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cloud::SaveStatisticsSource::Install(&statistics_);
    common::CommonDataHolder::Instance()->SetSave(save_, "Configs/Common/CommonSaveHolder");
  }
  // The source is installed as a raw pointer to a fixture member, so it is taken out before that
  // member is destroyed.
  void TearDown() override { cloud::SaveStatisticsSource::Install(nullptr); }
  void Purchases(int count) {
    common::CommonSaveManager::Instance()->SaveHolder()->PurchaseData().iapCount.SetValue(count);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  OneStatistic statistics_;
  std::shared_ptr<common::CommonSaveHolder> save_ = std::make_shared<common::CommonSaveHolder>();
  cloud::CloudConditionChecker* checker_ =
      engine::Object::Create("checker")->AddComponent<cloud::CloudConditionChecker>();
};

TEST_F(InHouseAdEligibilityTest, TheGameTestFollowsTheFlagAndTheThreeListsExactly) {
  struct Case {
    const char* name;
    bool enabled;
    std::vector<std::string> included, excluded, platforms;
    bool expected;
  };
  // An empty list restricts nothing. A filled include or platform list needs an exact match, case
  // and spaces included, and an exclusion beats an inclusion of the same game.
  const std::vector<Case> cases = {
      {"all lists empty", true, {}, {}, {}, true},
      {"disabled", false, {}, {}, {}, false},
      {"disabled though listed", false, {kGame}, {}, {"android"}, false},
      {"included", true, {"com.other", kGame}, {}, {}, true},
      {"only other games included", true, {"com.other"}, {}, {}, false},
      {"included and excluded", true, {kGame}, {kGame}, {}, false},
      {"excluded", true, {}, {kGame}, {}, false},
      {"identifier in other case", true, {"COM.ORVANE.GRALMOK"}, {}, {}, false},
      {"android listed", true, {}, {}, {"ios", "android"}, true},
      {"other platforms only", true, {}, {}, {"ios"}, false},
      {"android in other case", true, {}, {}, {"Android"}, false},
      {"android with a space", true, {}, {}, {"android "}, false},
  };
  for (const Case& c : cases) {
    InHouseAdConfig ad;
    ad.isEnabled = c.enabled;
    ad.specificIncludedApps = c.included;
    ad.specificExcludedApps = c.excluded;
    ad.platforms = c.platforms;
    EXPECT_EQ(InHouseAdEligibility::IsAdEnabledForThisGame(ad, kGame), c.expected) << c.name;
  }
}

TEST_F(InHouseAdEligibilityTest, ThePlayerTestSortsFreeAndPayingPlayers) {
  struct Case {
    bool free, paid;
    int purchases;
    bool expected;
  };
  // Zero purchases makes a free player, one or more a paying one. With only free players allowed,
  // a count of 0 passes and a count of 1 fails.
  const std::vector<Case> cases = {
      {false, false, 0, false}, {false, false, 1, false}, {true, true, 0, true},   {true, true, 3, true},
      {true, false, 0, true},   {true, false, 1, false},  {false, true, 0, false}, {false, true, 1, true},
  };
  for (const Case& c : cases) {
    Purchases(c.purchases);
    InHouseAdConfig ad;
    ad.showFreeUsers = c.free;
    ad.showPaidUsers = c.paid;
    // Without conditions no checker is asked.
    EXPECT_EQ(InHouseAdEligibility::IsAdEnabledForThisPlayer(ad, nullptr), c.expected)
        << c.free << c.paid << c.purchases;
  }
}

TEST_F(InHouseAdEligibilityTest, ConditionsTestThePlayersValueAgainstTheirRange) {
  InHouseAdConfig ad;
  // Both kinds of player are let in, so the purchase count cannot decide and only the condition
  // does.
  ad.showFreeUsers = ad.showPaidUsers = true;

  cloud::OrvRangeInt range;  // 5 exclusive to 10 inclusive
  range.hasMinimum = true, range.min = 5, range.hasMaximum = true, range.max = 10,
  range.isMaxInclusive = true;
  ad.conditions = {LevelsLaunched(range)};
  // Runs one step past both ends: 4 and 5 fail, 6 to 10 pass, 11 fails.
  for (int value = 4; value <= 11; ++value) {
    statistics_.value = value;
    EXPECT_EQ(InHouseAdEligibility::IsAdEnabledForThisPlayer(ad, checker_), value >= 6 && value <= 10)
        << value;
  }

  cloud::OrvRangeInt even;  // remainders keep the value's sign: -3 % 2 is -1
  even.type = cloud::RangeType::Modulo, even.moduloBase = 2, even.moduloExcessParts = {0, -1};
  ad.conditions = {LevelsLaunched(even)};
  for (int value = -3; value <= 3; ++value) {
    statistics_.value = value;
    // The negative values leave 0 or -1, both listed, so they pass. Of the positive ones 1 and 3
    // leave 1, which is not listed, and fail.
    EXPECT_EQ(InHouseAdEligibility::IsAdEnabledForThisPlayer(ad, checker_), value % 2 == 0 || value < 0)
        << value;
  }
}

TEST_F(InHouseAdEligibilityTest, ConditionsThatCannotBeTestedFailWithALine) {
  InHouseAdConfig ad;
  ad.showFreeUsers = true;
  cloud::OrvRangeInt zero;  // the default base of a document without "ModuloBase"
  // A remainder by zero is undefined in C++, so this condition has to be refused before the
  // division. Remainder 0 is listed so that a result taken as 0 would pass and be noticed.
  zero.type = cloud::RangeType::Modulo, zero.moduloExcessParts = {0};
  ad.conditions = {LevelsLaunched(zero)};
  {
    logging::Capture log;
    EXPECT_FALSE(InHouseAdEligibility::IsAdEnabledForThisPlayer(ad, checker_));
    EXPECT_TRUE(log.Contains(logging::Level::Warn, "base 0"));
  }
  logging::Capture log;
  ad.conditions = {LevelsLaunched({})};
  // A null checker is accepted only while the advert has no conditions. With one present the
  // advert is refused and an error is logged.
  EXPECT_FALSE(InHouseAdEligibility::IsAdEnabledForThisPlayer(ad, nullptr));
  EXPECT_TRUE(log.Contains(logging::Level::Error, "no condition checker"));
}

}  // namespace
}  // namespace orvane::gralmok
