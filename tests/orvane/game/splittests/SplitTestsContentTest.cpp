/*
 * Runs the shipped split-test setup against a new player's save and checks both the recorded
 * variants and their effect on the live configuration. A start writes a number into the shared
 * backend state, lets the manager work out the records, and stores them back in the save, so the
 * next start builds on the previous outcome. The effects are then read from the configuration
 * holders and the save controller and compared with values taken before the first start. The
 * services must therefore exist, and have run a frame, before that baseline is read.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/splittests/ABTestProcessor.hpp"
#include "orvane/cloud/splittests/ABTestSetupManager.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/cloud/splittests/TimeMilestoneChecker.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/GralSaveController.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/progression/PlayerSaveHolder.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/splittests/GralCloudConditionChecker.hpp"
#include "orvane/game/splittests/SaveOptimisationTestProcessor.hpp"

namespace orvane::gralmok {
namespace {

using Variants = std::map<std::string, std::string>;

// The shipped split tests, the services' split-test template and the
// assignment, over the shipped configuration and a save of a new player.
class SplitTestsContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::CommonDataHolder& holder = *common::CommonDataHolder::Instance();
    holder.SetSave(std::make_shared<PlayerSaveHolder>(), "Configs/Common/PlayerSaveHolder");
    // Fetched back through the holder, so the tests change the same save that the holder hands
    // out.
    save_ = holder.GetSave<PlayerSaveHolder>();
    // Opened before the template is instantiated, because the check below is about errors logged
    // during that call.
    logging::Capture log;
    services_ = engine::InstantiateTemplate("Cloud/SplitTests");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use a
    // null services_.
    ASSERT_NE(services_, nullptr);
    EXPECT_FALSE(log.Contains(logging::Level::Error, "")) << "every component of the template is known";
    manager_ = engine::Object::Create("cloud")->AddComponent<cloud::ABtestManager>();
    world_.Step(0.01f);
    // Read after the first frame and before any start, so later comparisons are against unscaled
    // values.
    movement_ = Movement();
  }

  // One cloud start with that number; the result is kept in the save.
  Variants Start(int number) {
    // The number has to be in place before processing, since it decides the variants: SpeedTest1
    // gives fastSpeed for 10 and none for 80.
    cloud::CloudBackendPlayerState::Instance()->abTestingId = number;
    save_->SetAppliedTests(manager_->processABtests(cloud::ABTestSetupManager::Instance()->AbTestSetup()));
    Variants variants;
    // A test without a record gets no key here, which differs from a record whose variant is
    // "none". Callers using at() would throw on the former.
    for (const common::AppliedABTest& record : save_->AppliedTests().AppliedTests)
      variants[record.Id] = record.AppliedVariant;
    return variants;
  }
  // The first character type's movement base, gain and cap.
  std::vector<float> Movement() {
    // Reads the live configuration on each call but returns copies of the numbers, so an earlier
    // result stays fixed when a start changes the row. A missing row gives an empty vector.
    PlayerConfig& first = PlayerDataHolder::PlayerConfigs()->front();
    const PlayerStatConfig* row = first.FindStatConfig("MovementSpeed");
    return row ? std::vector<float>{row->BaseValue(), row->ValuePerLevel(), row->ValueCap()}
               : std::vector<float>{};
  }

  engine::World world_;
  // Members are built in declaration order and destroyed in reverse, so the scope opens after the
  // world exists and closes before it goes.
  engine::World::Scope scope_{world_};
  std::shared_ptr<PlayerSaveHolder> save_;
  engine::Object* services_ = nullptr;
  cloud::ABtestManager* manager_ = nullptr;
  std::vector<float> movement_;
};

TEST_F(SplitTestsContentTest, EveryShippedTestHasItsProcessorInTheServices) {
  // The cast gives null both when no checker is found and when the one found is not the game's own
  // subclass, so this covers both cases.
  EXPECT_NE(dynamic_cast<GralCloudConditionChecker*>(engine::FindFirst<cloud::CloudConditionChecker>()),
            nullptr);
  ASSERT_NE(services_->GetComponent<cloud::TimeMilestoneChecker>(), nullptr);
  ASSERT_NE(services_->GetComponent<cloud::TimeMilestoneChecker>()->Config(), nullptr);
  EXPECT_EQ(services_->GetComponent<cloud::TimeMilestoneChecker>()->Config()->milestones,
            (std::vector<int>{300, 900, 1800, 3600, 7200}));
  std::vector<cloud::ABTestProcessor*> processors;
  engine::FindAll(processors, false);
  std::map<std::string, int> byTest;
  // Counting per id, instead of collecting a set, makes two processors for one test show up as 2.
  for (const cloud::ABTestProcessor* p : processors) ++byTest[p->abTestID];
  const cloud::ABTestSetup& setup = cloud::ABTestSetupManager::Instance()->AbTestSetup();
  ASSERT_EQ(setup.abtests.size(), 7u);
  for (const cloud::ABtest* test : setup.abtests) {
    // The index operator inserts a zero for an id without a processor, so a missing one fails here
    // as 0 against 1.
    EXPECT_EQ(byTest[test->id], 1) << test->id;
    EXPECT_FALSE(test->variants.empty()) << test->id;
    EXPECT_FALSE(test->conditions.empty()) << test->id;
  }
  // With each shipped id counted once above, an eighth key could only come from a processor whose
  // id is not in the setup.
  EXPECT_EQ(byTest.size(), 7u);
  std::vector<SaveOptimisationTestProcessor*> saving;
  engine::FindAll(saving, false);
  ASSERT_EQ(saving.size(), 1u);
  EXPECT_EQ(saving[0]->abTestID, "SaveOptimisationTest");
  // The expected event comes from a default-constructed controller, so changing the default on one
  // side alone breaks this check.
  EXPECT_EQ(saving[0]->saveOptimisation, GralSaveController().saveOptimisation)
      << "the event the save controller listens to";
}

TEST_F(SplitTestsContentTest, AStartInFastSpeedScalesTheMovementRowOnce) {
  // Stops the test before the indexing below if the movement row was not found.
  ASSERT_EQ(movement_.size(), 3u);
  const int before = GameConfigManager::Instance()->PlayerGlobalConfig()->XPBaseForPlayerKill();
  // Compared as a whole map, so an unexpected extra record fails as well: seven tests are shipped,
  // six are recorded.
  const Variants expected = {{"SpeedTest1", "fastSpeed"},
                             {"LifeTest1", "highLife"},
                             {"AutoattackTest", "OneTarget"},
                             {"AdsEnabledTest", "Disabled"},
                             {"LevellingSpeedTest1", "High"},
                             {"SaveOptimisationTest", "control"}};  // the switched-off test has no record
  EXPECT_EQ(Start(10), expected);
  const std::vector<float> fast = Movement();
  // Base and cap have different factors: a base of 4 would become 5.2, and a cap of 10 would
  // become 11.5.
  EXPECT_FLOAT_EQ(fast[0], movement_[0] * 1.3f);
  EXPECT_FLOAT_EQ(fast[2], movement_[2] * 1.15f);
  EXPECT_FALSE(common::CommonDataHolder::Instance()->GetConfig<AdsConfig>()->AdsEnabled);
  EXPECT_EQ(GameConfigManager::Instance()->GameplayConfig()->GetAutoAttackMode(), AutoAttackMode::Continuous);
  const int levelled = GameConfigManager::Instance()->PlayerGlobalConfig()->XPBaseForPlayerKill();
  EXPECT_NE(levelled, before);

  // The next start over the saved records keeps the variants and the values.
  const std::int64_t applied = save_->AppliedTests().AppliedTests[0].AppliedDate.MillisecondsSince1970();
  world_.Step(1.0f);
  EXPECT_EQ(Start(10), expected);
  // An unchanged date shows that the record was kept and not written anew.
  EXPECT_EQ(save_->AppliedTests().AppliedTests[0].AppliedDate.MillisecondsSince1970(), applied);
  // Scaling a second time would give the base a factor of 1.69 instead of 1.3. This also compares
  // the per-level gain, which the checks above leave out.
  EXPECT_EQ(Movement(), fast);
  EXPECT_EQ(GameConfigManager::Instance()->PlayerGlobalConfig()->XPBaseForPlayerKill(), levelled);
}

TEST_F(SplitTestsContentTest, TheLastThirdPlaysAsShipped) {
  const Variants variants = Start(80);
  // The player still has a record here, with the variant "none", and the movement row stays
  // untouched.
  EXPECT_EQ(variants.at("SpeedTest1"), "none");
  EXPECT_EQ(Movement(), movement_);
}

// The second half saves less often; a player who has bought something keeps
// full saving, and leaves the test at the next start after a purchase.
TEST_F(SplitTestsContentTest, TheOptimisedSaveHalfTakesTheSaveControllerOutOfFullSaveMode) {
  // The last two rows share the number 80 and differ only in the purchase count, so the purchase
  // alone accounts for the different variant and save mode.
  struct Case {
    const char* name;
    int number;
    int purchases;
    const char* variant;
    bool fullSaveMode;
  } const cases[] = {
      {"first half", 10, 0, "control", true},
      {"second half", 80, 0, "optimisedSave", false},
      {"second half, a paying player", 80, 1, "none", true},
  };
  // Placed as the services scene places it, beside the save manager.
  engine::Object* commerce = engine::Object::Create("Commerce");
  commerce->AddComponent<PlayerSaveManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one save, so the purchase count and the records are both reset; otherwise a
    // case would start from what the one before it left.
    save_->PurchaseData().iapCount.SetValue(c.purchases);
    save_->SetAppliedTests({});
    // Full saving does not come back within a run, as the end of the loop shows, so each case
    // needs a fresh controller that begins in full mode.
    auto* controller = commerce->AddComponent<GralSaveController>();  // a new run's
    world_.Step(0.01f);
    ASSERT_TRUE(controller->FullSaveMode());
    EXPECT_EQ(Start(c.number).at("SaveOptimisationTest"), c.variant);
    EXPECT_EQ(controller->FullSaveMode(), c.fullSaveMode);
    if (!c.fullSaveMode) {
      // A purchase: the next start ends the test, this run stays optimised.
      save_->PurchaseData().iapCount.SetValue(1);
      EXPECT_EQ(Start(c.number).at("SaveOptimisationTest"), "none");
      EXPECT_FALSE(controller->FullSaveMode());
    }
    // Removed at once, so the next case does not run with two controllers on the same object.
    engine::DestroyImmediate(controller);
  }
}

TEST_F(SplitTestsContentTest, ATestSwitchedOffLosesItsRecord) {
  EXPECT_EQ(Start(10).at("SpeedTest1"), "fastSpeed");
  // Follows a start that did record the test, so the next check shows a saved record being dropped
  // and not just a new one being withheld.
  cloud::ABTestSetupManager::Instance()->AbTestSetup().GetTestById("SpeedTest1")->isEnabled = false;
  EXPECT_EQ(Start(10).count("SpeedTest1"), 0u);
}

TEST_F(SplitTestsContentTest, AnOfflineStartHasNoRecords) {
  // Calls the manager directly with a setup that holds no tests, so nothing is written to the
  // save.
  EXPECT_TRUE(manager_->processABtests(cloud::ABTestSetup()).AppliedTests.empty());
  EXPECT_EQ(Movement(), movement_);
}

}  // namespace
}  // namespace orvane::gralmok
