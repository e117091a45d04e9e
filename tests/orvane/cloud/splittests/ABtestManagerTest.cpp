/*
 * Runs the split-test manager through simulated app starts and checks both the records it returns
 * and the variants it broadcasts. Start puts the player number in the backend state and the
 * earlier records in the save, then calls the manager. Feeding its result into the next Start
 * plays a chain of launches, while an empty record list plays a new player. The condition switch,
 * the edited test definition and the virtual clock are what a case changes between starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CalendarClock.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/splittests/ABTestSetup.hpp"
#include "orvane/cloud/splittests/ABtestManager.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::cloud {
namespace {

using common::AppliedABTest;
using common::AppliedABTests;

constexpr std::int64_t kNever = common::SerializedDateTime::MaxMilliseconds;
constexpr std::int64_t kDay = 86'400'000;

// Conditions on "ok" hold while `ok` is set.
class SwitchChecker : public CloudConditionChecker {
 public:
  // The two results are separate: returning true says the variable was dealt with, while satisfied
  // carries the outcome, which may be false.
  bool checkNumericCondition(const CloudCondition& condition, bool& satisfied) override {
    if (condition.conditionVariable != "ok")
      return CloudConditionChecker::checkNumericCondition(condition, satisfied);
    satisfied = ok;
    return true;
  }
  bool ok = true;
};

// The upper end stays exclusive because isMaxInclusive is left unset, so Between(0, 50) and
// Between(50, 100) meet at 50 without sharing it.
OrvRangeInt Between(int min, int maxExclusive) {
  OrvRangeInt r;
  r.hasMinimum = true, r.min = min, r.isMinInclusive = true;
  r.hasMaximum = true, r.max = maxExclusive;
  return r;
}

class ABtestManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::CommonDataHolder& holder = *common::CommonDataHolder::Instance();
    // The save is fetched back from the holder instead of keeping the pointer passed in, so that
    // Start writes to the object the holder hands out.
    holder.SetSave(std::make_shared<common::CommonSaveHolder>(), "Configs/Common/CommonSaveHolder");
    save_ = holder.GetSave<common::CommonSaveHolder>();
    engine::Object* object = engine::Object::Create("cloud");
    checker_ = object->AddComponent<SwitchChecker>();
    manager_ = object->AddComponent<ABtestManager>();
    world_.Step(0.01f);
    // Each broadcast becomes one entry such as "speed:fast", in the order of arrival, so heard_
    // shows order and repeats as well as content.
    common::Messenger<ABtest*, std::string>::AddListener(
        ABtestManager::kProcessEvent,
        [this](ABtest* t, std::string v) { heard_.push_back(t->id + ":" + v); });
    speed_ = MakeTest("speed");
  }

  // Numbers 0 to 49 fall to "fast", 50 to 99 to "slow", and 100 or more to neither. The window
  // opens at the current millisecond, so the test can be entered at once.
  std::unique_ptr<ABtest> MakeTest(std::string id) {
    auto test = std::make_unique<ABtest>();
    test->id = std::move(id);
    test->isEnabled = true;
    test->startDate.SetMillisecondsSince1970(Now());
    test->endDate.SetMillisecondsSince1970(Now() + kDay);
    test->variants = {{"fast", "none", Between(0, 50)}, {"slow", "none", Between(50, 100)}};
    CloudCondition ok;
    ok.conditionVariable = "ok";
    // SwitchChecker answers for "ok" without reading the range, so its limits play no part.
    ok.variableRange = OrvRangeInt();
    test->conditions = {ok};
    return test;
  }
  // Cases compare dates for exact equality, which relies on this clock standing still between
  // calls of Later.
  std::int64_t Now() { return engine::CalendarClock::Of(world_).CurrentUtcMilliseconds(); }
  void Later(std::int64_t ms) { engine::CalendarClock::Of(world_).SetVirtualNow(Now() + ms); }

  // One start with the given number over a save holding the previous records.
  AppliedABTests Start(int number, const AppliedABTests& previous, std::vector<ABtest*> tests = {}) {
    CloudBackendPlayerState::Instance()->abTestingId = number;
    // Cleared on each call, so heard_ describes the latest Start and not the whole case.
    heard_.clear();
    // An empty list means the default test, so a start with no tests at all has to call the
    // manager directly.
    if (tests.empty()) tests = {speed_.get()};
    // The manager learns of earlier records through the save, so they must be stored before it
    // runs.
    save_->SetAppliedTests(previous);
    return manager_->processABtests(ABTestSetup(tests));
  }

  engine::World world_;
  // Declared after world_ because it refers to it; members are destroyed in reverse, so the scope
  // ends before the world does.
  engine::World::Scope scope_{world_};
  SwitchChecker* checker_ = nullptr;
  ABtestManager* manager_ = nullptr;
  std::vector<std::string> heard_;
  std::unique_ptr<ABtest> speed_;
  std::shared_ptr<common::CommonSaveHolder> save_;
};

void ExpectRecord(const AppliedABTests& records, std::string variant, std::int64_t applied,
                  std::int64_t completed) {
  // ASSERT leaves this helper before the index below can go out of bounds; the calling test still
  // continues.
  ASSERT_EQ(records.AppliedTests.size(), 1u);
  const AppliedABTest& r = records.AppliedTests[0];
  EXPECT_EQ(r.Id, "speed");
  EXPECT_EQ(r.AppliedVariant, variant);
  EXPECT_EQ(r.AppliedDate.MillisecondsSince1970(), applied);
  EXPECT_EQ(r.CompletedDate.MillisecondsSince1970(), completed);
}

TEST_F(ABtestManagerTest, NewPlayerIsPlacedByNumberConditionsAndWindow) {
  const std::int64_t t0 = Now();
  ExpectRecord(Start(10, {}), "fast", t0, kNever);
  EXPECT_EQ(heard_, std::vector<std::string>{"speed:fast"});
  ExpectRecord(Start(70, {}), "slow", t0, kNever);
  // 100 lies outside both ranges. The player still gets a record and a broadcast, both with
  // "none", and the record stays uncompleted.
  ExpectRecord(Start(100, {}), "none", t0, kNever);
  EXPECT_EQ(heard_, std::vector<std::string>{"speed:none"});
  checker_->ok = false;
  ExpectRecord(Start(10, {}), "none", t0, kNever);
  checker_->ok = true;
  // Outside the window there is no record at all, unlike the "none" record of a player who was
  // considered and not placed.
  speed_->startDate.SetMillisecondsSince1970(t0 + 1);
  EXPECT_TRUE(Start(10, {}).AppliedTests.empty()) << "before the start date";
  // The start is moved back a day so that the end date alone decides the next result.
  speed_->startDate.SetMillisecondsSince1970(t0 - kDay);
  speed_->endDate.SetMillisecondsSince1970(t0);
  EXPECT_TRUE(Start(10, {}).AppliedTests.empty()) << "at the end date the window is closed";
  EXPECT_TRUE(heard_.empty());
}

TEST_F(ABtestManagerTest, VariantIsKeptAcrossStartsAndEndsWhenConditionsStop) {
  const std::int64_t t0 = Now();
  AppliedABTests saved = Start(10, {});
  Later(2 * kDay);  // past the end date: the window governs entry only
  saved = Start(10, saved);
  ExpectRecord(saved, "fast", t0, kNever);
  // A kept variant is broadcast again on each start, not just when it is first given.
  EXPECT_EQ(heard_, std::vector<std::string>{"speed:fast"});

  checker_->ok = false;
  {
    SCOPED_TRACE("without the disable flag the variant stays");
    ExpectRecord(Start(10, saved), "fast", t0, kNever);
  }
  speed_->disableWhenConditionsNoLongerTrue = true;
  saved = Start(10, saved);
  // Ending a variant rewrites both dates to the current time, so the original applied date t0 is
  // gone. A "none" given at first placement has kNever as its completed date instead.
  ExpectRecord(saved, "none", Now(), Now());
  EXPECT_EQ(heard_, std::vector<std::string>{"speed:none"});
}

// The records as the player save carries them, read back into a new save.
AppliedABTests ThroughTheSaveDocument(AppliedABTests records) {
  text::JsonWriter writer;
  // The document writes its members into an object that the caller opens and closes.
  writer.ObjectStart();
  AppliedABTests::Document().Write(records, writer);
  writer.ObjectEnd();
  const text::JsonParseResult parsed = text::Json::Parse(writer.Text());
  // EXPECT is used because ASSERT needs a function returning void; after a parse failure the read
  // below still runs.
  EXPECT_TRUE(parsed.Ok()) << writer.Text();
  AppliedABTests back;
  common::DocumentReader reader;
  reader.BeginConfig("AppliedTests");
  AppliedABTests::Document().Read(back, &parsed.value, reader);
  EXPECT_TRUE(reader.Result().Ok());
  return back;
}

TEST_F(ABtestManagerTest, RecordsSurviveTheSaveDocument) {
  const std::int64_t t0 = Now();
  AppliedABTests saved = ThroughTheSaveDocument(Start(10, {}));
  Later(1000);
  // 70 would give a new player "slow", so "fast" shows that the record read back decides, not the
  // number.
  saved = ThroughTheSaveDocument(Start(70, saved));
  ExpectRecord(saved, "fast", t0, kNever);
  speed_->disableWhenConditionsNoLongerTrue = true;
  checker_->ok = false;
  ExpectRecord(ThroughTheSaveDocument(Start(70, saved)), "none", Now(), Now());
}

TEST_F(ABtestManagerTest, ExcludedPlayerStaysOutUnlessLaterApplyIsAllowed) {
  const std::int64_t t0 = Now();
  checker_->ok = false;
  AppliedABTests saved = Start(10, {});
  checker_->ok = true;
  Later(1000);
  speed_->allowLaterApplyIfConditionsChangeToTrue = false;
  ExpectRecord(Start(10, saved), "none", t0, kNever);
  // A saved "none" that stays "none" is not broadcast.
  EXPECT_TRUE(heard_.empty());
  speed_->allowLaterApplyIfConditionsChangeToTrue = true;
  {
    SCOPED_TRACE("the entry keeps the first date seen");
    ExpectRecord(Start(10, saved), "fast", t0, kNever);
  }
}

TEST_F(ABtestManagerTest, ForcedChangeLeavesOneRecordPerTest) {
  const std::int64_t t0 = Now();
  const AppliedABTests saved = Start(10, {});
  Later(1000);
  speed_->forceVariantChange = true;
  // The number moved from 10 to 70, so the forced change replaces "fast" with "slow" while the
  // applied date stays t0.
  ExpectRecord(Start(70, saved), "slow", t0, kNever);
  EXPECT_EQ(heard_, std::vector<std::string>{"speed:slow"}) << "the silent end is not announced";
  // This starts again from the "fast" record in saved, not from the "slow" result. 500 fits no
  // variant, so the forced change ends the test.
  ExpectRecord(Start(500, saved), "none", Now(), Now());
  EXPECT_EQ(heard_, std::vector<std::string>{"speed:none"});

  speed_->variants.erase(speed_->variants.begin());
  speed_->forceVariantChange = false;
  {
    SCOPED_TRACE("the saved variant is no longer defined");
    ExpectRecord(Start(10, saved), "none", Now(), Now());
  }
}

TEST_F(ABtestManagerTest, UnavailableTestsLoseTheirRecords) {
  const AppliedABTests saved = Start(10, {});
  speed_->platforms = {"Android", "ios"};
  // The platform name is matched with its case: "Android" does not admit the player, while
  // "android" below does, even as second entry.
  EXPECT_TRUE(Start(10, saved).AppliedTests.empty());
  speed_->platforms = {"ios", "android"};
  EXPECT_EQ(Start(10, saved).AppliedTests.size(), 1u);
  speed_->isEnabled = false;
  // A disabled test has its record removed, not turned into "none", and listeners hear nothing.
  EXPECT_TRUE(Start(10, saved).AppliedTests.empty());
  EXPECT_TRUE(heard_.empty());
}

TEST_F(ABtestManagerTest, ServerDividingTestsAndOrder) {
  auto zeta = MakeTest("zeta");
  auto alpha = MakeTest("alpha");
  // Shares its id with the first test but is not marked as dividing servers.
  auto twin = MakeTest("zeta");
  zeta->dividesMultiplayerServers = alpha->dividesMultiplayerServers = true;
  alpha->variants = {{"x", "none", std::nullopt}, {"y", "none", Between(0, 100)}};
  const AppliedABTests result = Start(10, {}, {zeta.get(), alpha.get(), twin.get()});
  EXPECT_EQ(heard_, (std::vector<std::string>{"zeta:fast", "alpha:y", "zeta:fast"}))
      << "setup order; a variant without a range is never chosen";
  // Tests with equal ids are not merged: each one yields its own record.
  EXPECT_EQ(result.AppliedTests.size(), 3u);
  // Ids come in alphabetical order, not setup order, each followed by its variant: alpha + y, then
  // zeta + fast. The unmarked twin adds nothing.
  EXPECT_EQ(InnerCloudStatus::Instance()->GetServerABTestString(), "alphayzetafast");

  EXPECT_TRUE(manager_->processABtests(ABTestSetup()).AppliedTests.empty());
  EXPECT_EQ(InnerCloudStatus::Instance()->GetServerABTestString(), "empty");
  // The direct call above does not clear heard_, so the count staying at 3 proves that no
  // broadcast was made.
  EXPECT_TRUE(heard_.size() == 3u);
  EXPECT_TRUE(manager_->processEmptyABtests().AppliedTests.empty());
}

}  // namespace
}  // namespace orvane::cloud
