/*
 * Checks the arithmetic behind levels, rewards, prices and stat values, with most of the weight on
 * rounding, caps and zero or NaN input. The first two tests pass plain numbers to the snapping and
 * clamping helpers; the others run on the fixture's small tuning and overwrite the config the
 * formulas read. Inside a test a changed setting stays in force for the lines after it, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "ProgressionFixture.hpp"
#include "orvane/game/progression/FormulaMath.hpp"
#include "orvane/game/progression/PartialCurrencyConverterCalculator.hpp"
#include "orvane/game/progression/PartialCurrencyConverterCalculatorHelper.hpp"
#include "orvane/game/progression/PlayerStatConfig.hpp"
#include "orvane/game/progression/PriceSteps.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/StepSnapping.hpp"

namespace orvane::gralmok {
namespace {

// A step is used when the value is over threshold times the step. Prices are floored, so 9999
// becomes 9000 and not 10000.
TEST(StepSnapping, ChoosesTheLargestStepOverTheThresholdAndNeverTheFirst) {
  struct Case {
    float value;
    float floored;
  };
  for (const Case& c :
       {Case{987, 900}, Case{40.7f, 40}, Case{9000, 9000}, Case{9001, 9000}, Case{9999, 9000},
        Case{4501, 4500}, Case{451, 450}, Case{46, 45}, Case{45, 45}, Case{2.5f, 2}, Case{3.5f, 3}})
    EXPECT_FLOAT_EQ(PriceSteps::SnapPrice(c.value), c.floored) << c.value;
  // Exactly threshold x step does not choose the step.
  const std::array<int, 2> two = {1, 10};
  EXPECT_FLOAT_EQ(StepSnapping::FloorToStep(90, two, 9), 90);
  EXPECT_FLOAT_EQ(StepSnapping::FloorToStep(95, two, 9), 90);
  EXPECT_FLOAT_EQ(StepSnapping::SnapToStep(2.5f, two, 9), 2) << "halves to even";
  EXPECT_FLOAT_EQ(StepSnapping::SnapToStep(3.5f, two, 9), 4);
  EXPECT_FLOAT_EQ(StepSnapping::SnapToStep(2.5f, std::span<const int>(), 9), 2) << "an empty list";
  const std::array<int, 2> big = {1000, 10000};
  // The first entry is passed over: 499999 is above 50 x 1000 but not above 50 x 10000, and it
  // comes back whole, not cut to thousands.
  EXPECT_FLOAT_EQ(StepSnapping::SnapToStep(499999, big, 50), 499999);
  // The argument's type picks the arithmetic: the int 515000 / 10000 is 51, while the float is
  // 51.5 and goes to the even 52.
  EXPECT_FLOAT_EQ(StepSnapping::SnapToStep(515000, big, 50), 510000) << "int division, remainder dropped";
  EXPECT_FLOAT_EQ(StepSnapping::SnapToStep(515000.0f, big, 50), 520000) << "float: nearest, halves to even";
}

// Casting NaN or an out-of-range float to an integer is undefined in C++, so NaN takes the lower
// bound passed in and 1e30 the upper one.
TEST(FormulaMath, NaNAndOverflowNeverBecomeUndefinedIntegers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(FormulaMath::NearestClamped(nan, 0, 10), 0);
  EXPECT_EQ(FormulaMath::FloorClamped(nan, 1, 10), 1);
  EXPECT_EQ(FormulaMath::FloorClamped(1e30f, 1, 214748364), 214748364);
  EXPECT_EQ(FormulaMath::NearestClamped(2.5f, 0, 10), 2);
  EXPECT_EQ(FormulaMath::NearestClamped(3.5f, 0, 10), 4);
  EXPECT_FLOAT_EQ(FormulaMath::SafeDivide(1, 0), 0);
}

class FormulasTest : public ProgressionFixture {};

// The table's first entry belongs to level 2. Level 1 and levels past the table, such as 5, need
// 0.
TEST_F(FormulasTest, ExperienceTableAndRewardsAreBounded) {
  EXPECT_EQ(ProgressionFormulas::GetExpRequiredForLevel(1), 0);
  EXPECT_EQ(ProgressionFormulas::GetExpRequiredForLevel(2), 100);
  EXPECT_EQ(ProgressionFormulas::GetExpRequiredForLevel(4), 300);
  EXPECT_EQ(ProgressionFormulas::GetExpRequiredForLevel(5), 0);
  global_->SetExpRequiredForLevels({300, 100, 200});
  EXPECT_EQ(ProgressionFormulas::GetExpRequiredForLevel(2), 100) << "the table reads ascending";
  EXPECT_EQ(global_->expRequiredForLevels, (std::vector<std::int32_t>{100, 200, 300}));

  EXPECT_EQ(ProgressionFormulas::GetPointsForExp(3), 2) << "1.5 to the even 2";
  EXPECT_EQ(ProgressionFormulas::GetPointsForExp(5), 2) << "2.5 to the even 2";
  EXPECT_EQ(ProgressionFormulas::GetPointsForExp(7), 4);
  EXPECT_EQ(ProgressionFormulas::GetPointsForExp(1e12f), ProgressionFormulas::kMaxPointsForExp);
  economy_->SetXpToPointsRatio(0);
  EXPECT_EQ(ProgressionFormulas::GetPointsForExp(100), 0);

  // The per-level part adds nothing at level 1, which leaves the base of 50; at level 3 it is
  // large enough to reach the cap.
  global_->SetXPBaseForPlayerKill(50);
  global_->SetXPForPlayerKillPerLevel(2000000);
  EXPECT_EQ(ProgressionFormulas::GetExpForPlayerKill(1), 50);
  EXPECT_EQ(ProgressionFormulas::GetExpForPlayerKill(3), ProgressionFormulas::kMaxExpForPlayerKill);
  economy_->SetGemsPerLevelBaseMultiplier(2.5f);
  EXPECT_EQ(ProgressionFormulas::GetGemsForLevel(3), 8) << "7.5 to the even 8";
}

// Up to the equal-price level, 3 here, the price comes from the experience table. Above it the
// table is no longer read: level 4 takes the 120 of level 3 times 2, not 4000 / 4 / 2 = 500, and
// level 5 takes 120 x 2 x 2. Snapping comes last, so 240 becomes 225.
TEST_F(FormulasTest, AttributePricesFollowTheExperienceCurveThenGrowByAPower) {
  global_->SetExpRequiredForLevels({400, 1000, 4000});
  global_->SetMaxPlayerLevelForEqualAttributePrices(3);
  economy_->SetMaxAttributesPowerBase(2.0f);
  EXPECT_EQ(ProgressionFormulas::GetAttributePrice(1), 1) << "level 1 needs nothing; the price is at least 1";
  EXPECT_EQ(ProgressionFormulas::GetAttributePrice(2), 50) << "400 / 4 / 2";
  EXPECT_EQ(ProgressionFormulas::GetAttributePrice(3), 120) << "125 floored to tens";
  EXPECT_EQ(ProgressionFormulas::GetAttributePrice(4), 225)
      << "240: doubled above the equal-price level, snapped";
  EXPECT_EQ(ProgressionFormulas::GetAttributePrice(5), 450) << "480";
  EXPECT_EQ(ProgressionFormulas::GetAttributePrice(60), ProgressionFormulas::kMaxAttributePrice);
  economy_->SetXpToPointsRatio(0);
  EXPECT_EQ(ProgressionFormulas::GetAttributePrice(3), 1) << "a ratio of 0 gives the least price, not NaN";
}

// The level part counts the levels above the first: 100 + 2 x 10 = 120 at level 3 and 100 + 39 x
// 10 = 490 at level 40. The row's cap, the floor of 0 and the global maximum apply to the sum, so
// a row's cap of 3e7 cannot lift a value over kMaxStatValue.
TEST_F(FormulasTest, StatValueAddsLevelAndAttributeAndIsCapped) {
  global_->SetAttributeStatChangePowerExponent(1);
  global_->SetAttributeStatChangeDivider(1);
  PlayerStatConfig row;
  row.SetName("Unmapped");
  row.SetBaseValue(100);
  row.SetValuePerLevel(10);
  row.SetValuePerAttributeLevel(5);
  row.SetValueCap(1000);
  progress_.experienceStorage.SetExperienceLevel(3);
  EXPECT_FLOAT_EQ(ProgressionFormulas::GetStatValue(progress_, row), 120) << "no mapping: attribute level 0";
  global_->SetAttributeStatChangePowerExponent(0);
  EXPECT_FLOAT_EQ(ProgressionFormulas::GetStatValue(progress_, row), 125) << "0 to the power 0 is 1";
  global_->SetAttributeStatChangeDivider(0);
  EXPECT_FLOAT_EQ(ProgressionFormulas::GetStatValue(progress_, row), 120) << "a divider of 0 adds nothing";
  progress_.experienceStorage.SetExperienceLevel(40);
  EXPECT_FLOAT_EQ(ProgressionFormulas::GetStatValue(progress_, row), 490);
  row.SetValuePerLevel(100);
  EXPECT_FLOAT_EQ(ProgressionFormulas::GetStatValue(progress_, row), 1000) << "the cap";
  row.SetBaseValue(-10000);
  EXPECT_FLOAT_EQ(ProgressionFormulas::GetStatValue(progress_, row), 0);
  row.SetBaseValue(2e7f);
  row.SetValueCap(3e7f);
  EXPECT_FLOAT_EQ(ProgressionFormulas::GetStatValue(progress_, row), ProgressionFormulas::kMaxStatValue);
}

// Below the smallest offer its rate holds (50 x 0.1 = 5), above the largest that one's (1500 x
// 0.07 = 105). In between, 300 points cost 28, between the 24 and 30 that the neighbouring offers'
// rates would give.
TEST_F(FormulasTest, ConverterPricesPointsInGems) {
  struct Case {
    int points;
    int gems;
  };
  for (const Case& c : {Case{50, 5}, Case{300, 28}, Case{1500, 105}, Case{100, 10}, Case{500, 40},
                        Case{1000, 70}, Case{0, 0}})
    EXPECT_EQ(PartialCurrencyConverterCalculatorHelper::getAdjustedPrice(c.points), c.gems) << c.points;
  // An empty list handed to the calculator gives 0, while three blank slots read through the
  // helper give -1.
  EXPECT_EQ(PartialCurrencyConverterCalculator::getAdjustedPrice(300, {}, "points", "gems"), 0);
  economy_->SetConverterSlot1(CurrencyPackage());
  economy_->SetConverterSlot2(CurrencyPackage());
  economy_->SetConverterSlot3(CurrencyPackage());
  EXPECT_EQ(PartialCurrencyConverterCalculatorHelper::getAdjustedPrice(300), -1) << "no offer: no price";
}

TEST_F(FormulasTest, DisplayConversions) {
  EXPECT_FLOAT_EQ(ProgressionFormulas::MovementSpeedForDisplay(2.5f), 6.25f);
  EXPECT_FLOAT_EQ(ProgressionFormulas::AttackSpeedForDisplay(1.5f), 45);
}

}  // namespace
}  // namespace orvane::gralmok
