// The balancing testers: the stat table rows, the rating prompt requests
// and the purchase statistics request, each served once on the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/progression/PurchaseStatisticsCounter.hpp"
#include "orvane/tools/testers/RaterTester.hpp"
#include "orvane/tools/testers/RpgNumbersTester.hpp"
#include "orvane/tools/testers/TestIAPStatistics.hpp"
#include "orvane/tools/testers/TestRoomDifficulty.hpp"
#include "tests/orvane/game/analytics/AnalyticsFixture.hpp"

namespace orvane::tools {
namespace {

// Checks the arithmetic of a single stat row directly, then runs the tester components in a world
// that is stepped by hand. Most of those tests set a request flag, step the world once, and look
// for the effect and for the flag being cleared. A further step without setting the flag again
// must change nothing.
TEST(StatTestProgress, RowsFollowTheBaseTheStepsAndTheMultipliers) {
  struct Case {
    int level, attributeLevel;
    float baseValue, perLevel, perAttribute;
    float a, b, c;
    float output, modified, alt2, alt3;
  };
  // Output is the base, plus perLevel for each level above 1, plus perAttribute for each attribute
  // level: 10 + 0 × 2 + 1 × 3 = 13 in the first row, 0 + 2 × 1 = 2 in the last. Those two rows
  // show the square and cube as alternatives: 169 and 2197, 4 and 8. Alternatives are rounded to
  // one decimal, so 1.5³ = 3.375 gives 3.4.
  const Case cases[] = {
      {1, 1, 10, 2, 3, 1, 0, 1, 13, 13, 169, 2197},
      // 1.5² / 4 × 10 = 5.625 → 6 → 0.6
      {1, 0, 1.5f, 0, 0, 4, 0, 1, 1.5f, 6.0f, 0.6f, 3.4f},
      // 0.25 × 10 = 2.5 → 2 (the even neighbour) → 0.2
      {1, 0, 0.5f, 100, 0, 1, 0, 1, 0.5f, 0.5f, 0.2f, 0.1f},
      // level 1 ignores perLevel; the offset and the growth multiplier
      {1, 2, 4, 1000, 1, 2, 1, 3, 6, 12, 18, 72},
      {3, 0, 0, 1, 0, 1, 0, 1, 2, 2, 4, 8},
  };
  for (const Case& c : cases) {
    StatTestProgress row;
    row.level = c.level;
    row.attributeLevel = c.attributeLevel;
    row.Recalculate(c.a, c.b, c.c, c.baseValue, c.perLevel, c.perAttribute);
    // The outputs differ from row to row, so the value is enough to tell which case failed.
    SCOPED_TRACE(c.output);
    EXPECT_FLOAT_EQ(row.output, c.output);
    EXPECT_FLOAT_EQ(row.modifiedOutput, c.modified);
    EXPECT_FLOAT_EQ(row.alternativeOutput2, c.alt2);
    EXPECT_FLOAT_EQ(row.alternativeOutput3, c.alt3);
  }
}

class TestersTest : public gralmok::AnalyticsFixture {};

TEST_F(TestersTest, TablesAreRecalculatedOnceOnTheNextFrame) {
  auto* tester = engine::Object::Create("Rpg")->AddComponent<RpgNumbersTester>();
  StatProgressPackage package;
  package.baseValue = 10;
  package.perLevel = 2;
  package.perAttribute = 3;
  package.stats.resize(2);
  package.stats[1].level = 2;
  // The list holds a copy of the package, so results must be read through tester->packages and
  // never from the local variable.
  tester->packages = {package};
  tester->recalculate = true;
  // Setting the flag calculates nothing by itself; the rows stay at 0 until the step.
  EXPECT_FLOAT_EQ(tester->packages[0].stats[0].output, 0.0f);
  world_.Step(0.02f);
  EXPECT_FALSE(tester->recalculate);
  EXPECT_FLOAT_EQ(tester->packages[0].stats[0].output, 13.0f);
  // The rows differ only in level: 10 + 3 = 13 at the default level, and 10 + 2 + 3 = 15 at level
  // 2.
  EXPECT_FLOAT_EQ(tester->packages[0].stats[1].output, 15.0f);
}

TEST_F(TestersTest, RaterCheckIsAnsweredBeforeTheDisplayIsReported) {
  engine::Object* o = engine::Object::Create("Rater");
  auto* rater = o->AddComponent<gralmok::RaterController>();
  auto* tester = o->AddComponent<RaterTester>();
  world_.Step(0.02f);
  ASSERT_EQ(tester->raterController.Get(), rater) << "the one on its own object";
  std::vector<std::string> order;
  rater->OnRaterDisplayed.Add([&] { order.push_back("displayed"); });
  rater->OnRaterYesClicked.Add([&] { order.push_back("yes"); });
  // The result is preset to true, so finding false later proves that the check wrote an answer.
  tester->shouldShowResult = true;
  tester->checkShouldShow = true;
  tester->simulateDisplayed = true;
  world_.Step(0.02f);
  EXPECT_FALSE(tester->checkShouldShow);
  EXPECT_FALSE(tester->simulateDisplayed);
  EXPECT_FALSE(tester->shouldShowResult)
      << "answered (no prompt without its configuration) before the display";
  EXPECT_EQ(order, (std::vector<std::string>{"displayed"}));
  world_.Step(0.02f);
  EXPECT_EQ(order.size(), 1u) << "served once";
  tester->simulateYesClicked = true;
  world_.Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"displayed", "yes"}));
}

TEST_F(TestersTest, RaterTesterAddsAControllerWhenTheSceneHasNone) {
  auto* tester = engine::Object::Create("Rater")->AddComponent<RaterTester>();
  world_.Step(0.02f);
  EXPECT_EQ(tester->raterController.Get(), tester->GetComponent<gralmok::RaterController>());
  // The comparison above would also hold if both sides were null, so this check is needed with it.
  EXPECT_NE(tester->raterController.Get(), nullptr);
}

TEST_F(TestersTest, OnePurchaseIsRecordedPerFlag) {
  auto* tester = engine::Object::Create("IAP")->AddComponent<TestIAPStatistics>();
  common::PurchaseData* records = gralmok::PurchaseStatisticsCounter::Records();
  ASSERT_NE(records, nullptr);
  // The history may already hold entries, so the test compares against the count found here.
  const auto before = records->purchaseHistory.size();
  common::IAPObject product;
  product.displayName = "Gems pack";
  product.priceInDollars = 1.99f;
  tester->testResponse.iapObject = product;
  tester->sendPurchase = true;
  world_.Step(0.02f);
  // The second step would record another purchase if the first had left the flag set.
  world_.Step(0.02f);
  EXPECT_FALSE(tester->sendPurchase);
  EXPECT_EQ(records->purchaseHistory.size(), before + 1);
  tester->sendPurchase = true;
  world_.Step(0.02f);
  EXPECT_EQ(records->purchaseHistory.size(), before + 2);
}

TEST_F(TestersTest, RoomDifficultyLineListsTheIdsAndThePick) {
  auto* tester = engine::Object::Create("Rooms")->AddComponent<TestRoomDifficulty>();
  tester->mode = gralmok::GameMode::coop;
  tester->playerLevel = 1;
  const std::string line = tester->RunTest();
  EXPECT_EQ(line.rfind("TestRoomDifficulty, available difficulties: ", 0), 0u) << line;
  // The pick is random, so only the label before it can be checked.
  EXPECT_NE(line.find(" picked random: "), std::string::npos) << line;
  EXPECT_FALSE(tester->runTest);
}

}  // namespace
}  // namespace orvane::tools
