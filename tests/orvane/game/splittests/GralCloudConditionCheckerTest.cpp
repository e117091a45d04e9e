/*
 * Checks how cloud conditions are decided against the player's level, the "total" counters of the
 * save and the country code. The fixture registers a save, fills some counters and creates the
 * checker in its own world; the helpers build a numeric or a text condition that accepts a single
 * value. Numeric conditions read 0 for names nobody counted, while text conditions without a text
 * value hold. Checking must leave the save as it was, and a list stops at its first failing
 * condition.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"
#include "orvane/game/splittests/GralCloudConditionChecker.hpp"

namespace orvane::gralmok {
namespace {

using cloud::CloudCondition;

// Leaves isNumericCondition at its default, whereas Text has to turn it off for the condition to
// be taken as text.
CloudCondition Exactly(std::string variable, int value) {
  CloudCondition c;
  c.conditionVariable = std::move(variable);
  cloud::OrvRangeInt range;
  range.type = cloud::RangeType::Exact, range.exactNumbers = {value};
  c.variableRange = range;
  return c;
}

CloudCondition Text(std::string variable, std::string accepted) {
  CloudCondition c;
  c.conditionVariable = std::move(variable);
  c.isNumericCondition = false;
  cloud::RangeString range;
  range.exactStrings = {std::move(accepted)}, range.isCaseSensitiveIfExact = true;
  c.variableRangeString = range;
  return c;
}

// Counts entries on all three levels, so a lookup that adds only an empty outer or inner holder
// shows up too. One outer holder with one inner holder of two counters gives 2 + 1 + 1 = 4.
std::size_t CounterCount(common::GameplayStatistics& statistics) {
  std::size_t count = 0;
  for (const auto& outer : statistics.OuterStatisticsHolders)
    for (const auto& inner : outer.InnerStatistics) count += inner.Statistics.size() + 1;
  return count + statistics.OuterStatisticsHolders.size();
}

class GralCloudConditionCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text conditions log at Debug, and the tests count those lines. TearDown puts back the
    // level read when the fixture was built.
    logging::SetLevel(logging::Level::Debug);
    common::CommonDataHolder& holder = *common::CommonDataHolder::Instance();
    holder.SetSave(std::make_shared<PlayerSaveHolder>(), "Configs/Common/PlayerSaveHolder");
    save_ = holder.GetSave<PlayerSaveHolder>();  // the working copy the game reads
    common::GameplayStatistics& stats = save_->GameStatistics();
    stats.Stat("kills", "total", "total").StatValue = 12;
    // The cast comes before the shift because shifting a plain 32-bit int by 32 is undefined.
    stats.Stat("huge", "total", "total").StatValue = (std::int64_t{1} << 32) + 1;
    stats.Stat("gameplayTime", "total", "total").StatValue = 300;
    stats.Stat("deaths", "Analytics", "total").StatValue = 5;  // not a "total" counter
    cloud::CloudBackendPlayerState::Instance()->countryCode = "PL";
  }
  void TearDown() override { logging::SetLevel(level_); }
  void SetLevel(int level) { save_->GetPlayerProgress().ExperienceStorage().SetExperienceLevel(level); }

  logging::Level level_ = logging::GetLevel();
  engine::World world_;
  // Declared after the world and before checker_, whose initializer creates an object and so needs
  // the scope in place.
  engine::World::Scope scope_{world_};
  std::shared_ptr<PlayerSaveHolder> save_;
  GralCloudConditionChecker* checker_ =
      engine::Object::Create("checker")->AddComponent<GralCloudConditionChecker>();
};

TEST_F(GralCloudConditionCheckerTest, NumericConditionsAreDecidedByAValue) {
  struct Case {
    // The level is read within 1 to 40: a stored 0 counts as 1, 55 as 40, and 7 stays 7.
    int storedLevel;
    const char* variable;
    int value;  // the value the condition must see
  } const cases[] = {
      {0, "xpLevel", 1},        {55, "xpLevel", 40}, {7, "xpLevel", 7},
      {1, "kills", 12},         {1, "huge", 1},  // low 32 bits of 2^32 + 1
      {1, "gameplayTime", 300},                  // the framework's variable
      {1, "deaths", 0},                          // only "total"/"total" counts
      {1, "neverCounted", 0},   {1, "", 0},
  };
  for (const Case& c : cases) {
    SetLevel(c.storedLevel);
    bool satisfied = false;
    // The return value says that the condition could be decided, the out parameter how. An unknown
    // or empty name is still decided, by the value 0.
    EXPECT_TRUE(checker_->checkNumericCondition(Exactly(c.variable, c.value), satisfied)) << c.variable;
    EXPECT_TRUE(satisfied) << c.variable << " should read " << c.value;
    // The neighbouring value must fail, so a checker that accepts everything does not pass.
    EXPECT_FALSE(checker_->checkCondition(Exactly(c.variable, c.value + 1))) << c.variable;
  }
}

TEST_F(GralCloudConditionCheckerTest, UnknownNamesAddNoCounterToTheSave) {
  const std::size_t before = CounterCount(save_->GameStatistics());
  EXPECT_FALSE(checker_->checkConditions({Exactly("neverCounted", 3)}));
  // Both conditions hold by reading 0, which must come from a lookup that finds nothing and not
  // from a counter created on the way.
  EXPECT_TRUE(checker_->checkConditions({Exactly("neverCounted", 0), Exactly("", 0)}));
  EXPECT_EQ(CounterCount(save_->GameStatistics()), before);
}

TEST_F(GralCloudConditionCheckerTest, EveryTextConditionIsLoggedAndOnlyCodesDecide) {
  logging::Capture log;
  // An empty list holds and logs nothing, so the count of 3 below belongs to the three text checks
  // alone, failed ones included.
  EXPECT_TRUE(checker_->checkConditions({}));
  EXPECT_EQ(log.Count("GralCloudConditionChecker.checkStringCondition"), 0u);
  EXPECT_TRUE(checker_->checkCondition(Text("countryCode", "PL")));
  EXPECT_FALSE(checker_->checkCondition(Text("countryCode", "pl"))) << "case-sensitive list";
  EXPECT_TRUE(checker_->checkCondition(Text("kills", "nothing"))) << "no text value: holds";
  EXPECT_EQ(log.Count(logging::Level::Debug, "GralCloudConditionChecker.checkStringCondition"), 3u);
}

TEST_F(GralCloudConditionCheckerTest, FirstFailureStopsTheList) {
  SetLevel(5);
  logging::Capture log;
  // "kills" holds, then level 5 fails against 6, so the country condition, which would hold, is
  // never looked at.
  EXPECT_FALSE(
      checker_->checkConditions({Exactly("kills", 12), Exactly("xpLevel", 6), Text("countryCode", "PL")}));
  EXPECT_EQ(log.Count("GralCloudConditionChecker.checkStringCondition"), 0u) << "stopped before the text";
  EXPECT_EQ(engine::FindFirst<cloud::CloudConditionChecker>(), checker_)
      << "found as the framework's checker";
}

}  // namespace
}  // namespace orvane::gralmok
