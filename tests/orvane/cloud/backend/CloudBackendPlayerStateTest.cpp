/*
 * Checks how raw backend answers fill the player state and which clock the state then reports.
 * `Answer` wraps a data object in the envelope the state expects, and the tests read fields or the
 * current time back from the single instance. Until an answer arrives, or while the switches are
 * off, the time is the device's. Otherwise it is the answer's server time plus whatever the world
 * has been stepped since, so the order of stepping and answering matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/CalendarClock.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/SaveCreationSource.hpp"
#include "orvane/common/services/SaveCreationClock.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"

namespace orvane::cloud::test {
namespace {

// The JSON answers spell this number out again, so a change here has to be repeated in them.
constexpr std::int64_t kServerTime = 1780000000123LL;

class CloudBackendPlayerStateTest : public CloudFixture {
 protected:
  CloudBackendPlayerState& State() { return *CloudBackendPlayerState::Instance(); }
  void Answer(const std::string& data) {
    State().FillPlayerStateWithRawResponseData(R"({"data":)" + data + "}");
  }
};

TEST_F(CloudBackendPlayerStateTest, ResponsesFillTheStateWithLenientValues) {
  SetSwitches({true, true, true, true});
  // Mixes types deliberately: "7", "12", "4.99" and "true" arrive as text yet fill numeric and
  // boolean fields, and a null text becomes empty. The offset of 2 is applied to `createdAt` as
  // well as to the server time.
  Answer(R"({"server_time":1780000000123,"timeZoneOffset":2,"createdAt":1700000000000,"lastLogin":0,
             "experienceLevel":"7","abTestingId":42,"id":"x","profileId":"p-1","experiencePoints":900,
             "newUser":"true","playerName":"Wolf","countryCode":"PL","loginCount":"12","emailAddress":null,
             "languageCode":"pl","sessionId":"s-9","amountSpent":"4.99"})");
  CloudBackendPlayerState& s = State();
  EXPECT_TRUE(s.isFilled);
  EXPECT_EQ(s.serverTime, common::SerializedDateTime(kServerTime, 2.0f));
  EXPECT_EQ(s.createdAt, common::SerializedDateTime(1700000000000LL, 2.0f));
  EXPECT_EQ(s.lastLogin.TimeZone(), 0.0f) << "a count of 0 leaves the date as it was";
  EXPECT_EQ(s.experienceLevel, 7);
  EXPECT_EQ(s.abTestingId, 42);
  EXPECT_EQ(s.profileId, "p-1");
  EXPECT_TRUE(s.newUser);
  EXPECT_EQ(s.loginCount, 12);
  EXPECT_EQ(s.emailAddress, "");
  EXPECT_FLOAT_EQ(s.amountSpent, 4.99f);

  Answer(R"({"loginCount":"twelve"})");
  EXPECT_EQ(s.loginCount, 0) << "a text that is no number reads as 0";
  EXPECT_EQ(s.playerName, "Wolf") << "a missing member keeps its value";
  EXPECT_EQ(s.serverTime.MillisecondsSince1970(), kServerTime);

  State().FillPlayerStateWithRawResponseData("not json");
  // Valid JSON without a "data" member must leave the state untouched, just like the text above
  // that does not parse.
  State().FillPlayerStateWithRawResponseData(R"({"status":200})");
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Invalid PlayerState JSON: not json EXCEPTION:"));
  EXPECT_EQ(s.playerName, "Wolf");
  EXPECT_EQ(s.serverTime.MillisecondsSince1970(), kServerTime);
}

TEST_F(CloudBackendPlayerStateTest, DeviceClockBeforeAResponseAndWhileOffline) {
  engine::CalendarClock& calendar = engine::CalendarClock::Of(world_);
  // The offset is set in milliseconds, 2 * 3600000, and comes back from the state as 2.0 hours.
  calendar.SetVirtualLocalOffset(2 * 3600000);
  StepFor(3.0);
  const common::SerializedDateTime before = State().getCurrentSerializedDateTime();
  EXPECT_EQ(before.MillisecondsSince1970(), calendar.UtcMilliseconds());
  EXPECT_EQ(before.TimeZone(), 2.0f);
  EXPECT_EQ(State().getCurrentDateTime(), common::DateTimeHelper::LocalNow());

  Answer(R"({"server_time":1780000000123,"timeZoneOffset":1})");
  // The state now holds a server time, yet with the switches off the device clock must win again.
  SetSwitches({false, false, false, false});
  EXPECT_EQ(State().getCurrentSerializedDateTime().MillisecondsSince1970(), calendar.UtcMilliseconds());
}

TEST_F(CloudBackendPlayerStateTest, ServerTimeRunsOnFromTheResponse) {
  SetSwitches({true, true, true, true});
  // Time passed before the answer must not count: measured from the world's start, the result
  // below would be 11500 ms ahead instead of 1500.
  StepFor(10.0);
  Answer(R"({"server_time":1780000000123,"timeZoneOffset":2})");
  StepFor(1.5, 0.5f);
  common::SerializedDateTime now = State().getCurrentSerializedDateTime();
  EXPECT_EQ(now.MillisecondsSince1970(), kServerTime + 1500);
  EXPECT_EQ(now.TimeZone(), 2.0f);
  // The serialized time keeps the UTC count and carries the zone beside it, whereas this one has
  // the two hours already added.
  EXPECT_EQ(State().getCurrentDateTime(),
            common::DateTimeHelper::getDateTimeFromMillisecondsSince1970(kServerTime + 1500) +
                std::chrono::hours(2));
  EXPECT_EQ(State().serverTime.MillisecondsSince1970(), kServerTime) << "reading the time changes no state";
}

TEST_F(CloudBackendPlayerStateTest, ServerCorrectedClockKeepsWithinAMillisecondOverAnHourOfFrames) {
  SetSwitches({true, true, true, true});
  engine::CalendarClock& calendar = engine::CalendarClock::Of(world_);
  // Both clocks start at the same moment, so any later difference between them is drift.
  calendar.SetVirtualNow(kServerTime);
  Answer(R"({"server_time":1780000000123,"timeZoneOffset":0})");
  // A per-frame caller, as the statistics and split-test clocks are.
  std::int64_t worst = 0;
  // 60 * 60 * 60 is 216000 frames of 1/60 s, one hour. Reading the time in each frame would expose
  // a rounding error that builds up per call.
  for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
    world_.Step(1.0f / 60.0f);
    const std::int64_t server = State().getCurrentSerializedDateTime().MillisecondsSince1970();
    worst = std::max<std::int64_t>(worst, std::llabs(server - calendar.UtcMilliseconds()));
  }
  EXPECT_LE(worst, 1);
  // Shows that the hour really passed, since two clocks standing still would also agree. The
  // tolerance is there because 1/60 is not exact as a float.
  EXPECT_NEAR(static_cast<double>(calendar.UtcMilliseconds() - kServerTime), 3600000.0, 5.0);
}

TEST_F(CloudBackendPlayerStateTest, SavesCarryTheServerTimeOnlyWhileCloudSaveIsOn) {
  UseBackendTimeForSaveCreation(world_);
  SetSwitches({true, true, true, true});
  Answer(R"({"server_time":1780000000123,"timeZoneOffset":0})");
  StepFor(2.0);
  EXPECT_EQ(common::SaveCreationClock::Now(), State().getCurrentDateTime());
  EXPECT_NE(common::SaveCreationClock::Now(), common::DateTimeHelper::LocalNow());
  // The source installed at the top stays in place; the switches are consulted at each reading, so
  // the save clock falls back to local time at once.
  SetSwitches({false, false, false, false});
  EXPECT_EQ(common::SaveCreationClock::Now(), common::DateTimeHelper::LocalNow());
}

}  // namespace
}  // namespace orvane::cloud::test
