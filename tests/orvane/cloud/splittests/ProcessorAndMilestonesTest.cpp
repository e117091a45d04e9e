/*
 * Covers what happens after a variant is announced and how play-time milestones are reported.
 * Processors listen for the manager's event and are driven here by direct broadcasts, so no
 * manager is needed. The milestone checker compares the saved gameplay time with its configured
 * list and keeps the last reported value in the save, which is what moves it on to the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/cloud/splittests/ABTestProcessor.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/cloud/splittests/TimeMilestoneChecker.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"

namespace orvane::cloud {
namespace {

// Notes each ApplyVariant call, so a test can tell an applied variant from one that was merely
// stored.
class RecordingProcessor : public ABTestProcessor {
 public:
  void ApplyVariant(const std::string& variant) override { applied.push_back(variant); }
  std::vector<std::string> applied;
};

void Announce(ABtest& test, const char* variant) {
  // Sends the same event as the manager, with the test's address and the variant name.
  common::Messenger<ABtest*, std::string>::Broadcast(ABtestManager::kProcessEvent, &test, variant);
}

class ProcessorTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(ProcessorTest, AppliesRealVariantsOfItsOwnTestOnly) {
  auto* processor = engine::Object::Create("p")->AddComponent<RecordingProcessor>();
  processor->abTestID = "speed";
  ABtest speed, other;
  speed.id = "speed", other.id = "life";
  Announce(other, "fast");
  EXPECT_EQ(processor->AppliedVariant(), "none") << "another test changes nothing";
  Announce(speed, "fast");
  Announce(speed, "none");
  // "none" becomes the stored variant but does not reach ApplyVariant, which is why the list below
  // holds just "fast" and "slow".
  EXPECT_EQ(processor->AppliedVariant(), "none");
  Announce(speed, "slow");
  EXPECT_EQ(processor->applied, (std::vector<std::string>{"fast", "slow"}));
  EXPECT_EQ(processor->AppliedVariant(), "slow");
  processor->Subscribe();  // again: still one handler
  Announce(speed, "fast");
  // Two calls from before plus one now; a second handler would have made it four.
  EXPECT_EQ(processor->applied.size(), 3u);
}

TEST_F(ProcessorTest, DestroyedProcessorIsNoLongerCalled) {
  engine::Object* object = engine::Object::Create("p");
  object->AddComponent<RecordingProcessor>()->abTestID = "speed";
  engine::DestroyImmediate(object);
  ABtest speed;
  speed.id = "speed";
  // REQUIRE_LISTENER turns a broadcast that nobody hears into a failed result, which makes the
  // missing handler visible.
  EXPECT_FALSE((common::Messenger<ABtest*, std::string>::Broadcast(
                    ABtestManager::kProcessEvent, &speed, "fast", common::MessengerMode::REQUIRE_LISTENER)
                    .Ok()))
      << "the handler left with the processor";
}

TEST_F(ProcessorTest, TestObjectIsLookedUpUntilFound) {
  auto* processor = engine::Object::Create("p")->AddComponent<RecordingProcessor>();
  processor->abTestID = "absent";
  // A failed lookup is not remembered: the same processor finds its test once the id matches.
  EXPECT_EQ(processor->TestObject(), nullptr);
  const std::vector<ABtest*> held = common::CommonDataHolder::Instance()->GetABTests<ABtest>();
  ASSERT_FALSE(held.empty());
  processor->abTestID = held.front()->id;
  EXPECT_EQ(processor->TestObject(), held.front());
}

TEST_F(ProcessorTest, MilestonesAreReportedOnceInOrder) {
  common::CommonDataHolder& holder = *common::CommonDataHolder::Instance();
  holder.SetSave(std::make_shared<common::CommonSaveHolder>(), "Configs/Common/CommonSaveHolder");
  std::shared_ptr<common::CommonSaveHolder> save = holder.GetSave<common::CommonSaveHolder>();
  auto* checker = engine::Object::Create("m")->AddComponent<TimeMilestoneChecker>();
  ASSERT_NE(checker->Config(), nullptr);
  // Unsorted on purpose: the next milestone is the smallest one above the last reported, not the
  // next in the list.
  checker->Config()->milestones = {3600, 0, 1800, 7200, 2147483647};
  EXPECT_EQ(checker->GetNextMilestone(), 1800) << "0 is never above the last reported 0";
  EXPECT_TRUE(save->gameStatistics.OuterStatisticsHolders.empty()) << "reading adds no counter";
  // Held by reference so that the test can move the play time on directly.
  std::int64_t& played = save->gameStatistics.GetOrAdd("total", "total", "gameplayTime").StatValue;
  played = 1800;
  EXPECT_FALSE(checker->checkIfTimeMilestoneReadyToSend()) << "equal is not enough";
  played = 8000;  // past three at once: one at a time, smallest first
  std::vector<int> reported;
  while (checker->checkIfTimeMilestoneReadyToSend()) {
    reported.push_back(checker->GetNextMilestone());
    // Saving raises the last reported value, and with it the next milestone; without this step the
    // loop would not end.
    checker->saveMilestoneReported(reported.back());
  }
  EXPECT_EQ(reported, (std::vector<int>{1800, 3600, 7200}));
  EXPECT_EQ(save->gameStatistics.GetOrAdd("Analytics", "total", "lastTimeMilestone").StatValue, 7200);
  EXPECT_EQ(checker->GetNextMilestone(), -1) << "2147483647 is never a next milestone";
  EXPECT_FALSE(checker->checkIfTimeMilestoneReadyToSend());
}

TEST(TimeMilestoneFormatterTest, HoursAndRoundedMinutes) {
  // Minutes are rounded with halves going to even: 30 seconds give 0 and 90 give 2. The result is
  // not carried over, so 3599 seconds read as 60 minutes and not as one hour. Hours are padded to
  // four digits but may grow longer.
  const std::vector<std::pair<int, std::string>> cases = {
      {5400, "0001H30"}, {90000, "0025H00"}, {3599, "0000H60"},     {0, "0000H00"},
      {30, "0000H00"},   {90, "0000H02"},    {36000000, "10000H00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeMilestoneFormatter::FormatPlayTime(seconds), text);
}

}  // namespace
}  // namespace orvane::cloud
