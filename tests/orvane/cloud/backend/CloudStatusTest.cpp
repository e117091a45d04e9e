/*
 * Checks the connection state the game sees: when progress counts as expired, how a connection
 * check is answered, and which profile id, login and split-test text are shown. InnerCloudStatus
 * holds the shared state, and CloudStatus answers from it through static functions. Expiry runs on
 * world time, which the tests advance by stepping frames. Tests that need a client start the
 * in-process backend, and server answers are awaited by stepping frames too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/Fields.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"

namespace orvane::cloud::test {
namespace {

using Type = CloudResult::CloudResultType;

class CloudStatusTest : public CloudFixture {
 protected:
  // Counts the outcomes of connection checks.
  void Listen() {
    // The events only reach listeners already added, so Listen has to run before the first check a
    // test wants counted.
    Status().onConnectionConfirmed.Add([this] { ++confirmed_; });
    Status().onConnectionCheckFailed.Add([this](const CloudResult& r) { failures_.push_back(r); });
  }
  int confirmed_ = 0;
  std::vector<CloudResult> failures_;
};

// The argument of HasSaveExpired picks the limit: false the ordinary one of 30 seconds, true the
// IAP one of 300. At 29 seconds neither has passed, at 31 only the first has.
TEST_F(CloudStatusTest, ProgressExpiresAfterTheLimitSinceTheLastCloudSave) {
  SetSwitches({true, true, true, true});
  StartBackend(true);
  Timing().SetSaveRetryExpirationTime(30.0f);
  Timing().SetIAPSaveRetryExpirationTime(300.0f);
  StepFor(29.0);
  EXPECT_FALSE(Status().HasSaveExpired(false));
  EXPECT_TRUE(Status().GetIsConnected());
  StepFor(2.0);
  EXPECT_TRUE(Status().HasSaveExpired(false));
  EXPECT_FALSE(Status().HasSaveExpired(true));
  EXPECT_FALSE(Status().GetIsConnected()) << "expired progress counts as disconnected while signed in";
  // A successful save restarts the count: 29 seconds later the client still counts as connected,
  // at 31 it does not.
  Status().SuccessfulSaveMade();
  EXPECT_TRUE(Status().GetIsConnected());
  StepFor(29.0);
  EXPECT_TRUE(Status().GetIsConnected());
  StepFor(2.0);
  EXPECT_FALSE(Status().GetIsConnected());
}

TEST_F(CloudStatusTest, ProgressNeverExpiresWithoutCloudSaveOrWithALimitOfZero) {
  StartBackend(true);
  // Cloud connection on, cloud save off: no cloud save can ever succeed.
  SetSwitches({true, true, true, false});
  Timing().SetSaveRetryExpirationTime(30.0f);
  StepFor(120.0, 0.5f);
  EXPECT_FALSE(Status().HasSaveExpired(false));
  EXPECT_TRUE(Status().GetIsConnected());

  // The 120 seconds spent with cloud save off still count, so switching it on puts the progress
  // past the 30-second limit at once.
  SetSwitches({true, true, true, true});
  EXPECT_TRUE(Status().HasSaveExpired(false));
  // Only an authored asset can hold 0; the setters never produce it.
  ASSERT_TRUE(engine::ReadValue(nlohmann::json::parse(R"({"saveRetryExpirationTime": 0})"), Timing()).Ok());
  // A limit of 0 turns expiry off. Compared like any other limit, it would have been exceeded long
  // ago.
  EXPECT_FALSE(Status().HasSaveExpired(false));
  EXPECT_TRUE(Status().GetIsConnected());
}

// Offline play is confirmed at once, a client that is not signed in fails at once, and a signed-in
// one asks the server and gets its result some frames later.
TEST_F(CloudStatusTest, ConnectionCheckAnswersByStateAndAsksTheServerWhenOnline) {
  Listen();
  SetSwitches({false, false, false, false});
  Status().CheckIfConnectedToCloudBackend();
  EXPECT_EQ(confirmed_, 1) << "offline play is confirmed at once";

  SetSwitches({true, true, true, true});
  StartBackend(false);
  Status().CheckIfConnectedToCloudBackend();
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(
      failures_[0].ToString(),
      "Type: InternetConnection,code:0,Message:GetIsConnected returns FALSE from defualt connection checker");

  // A new, signed-in client replaces the first one on the same service.
  StartClient(true);
  Status().CheckIfConnectedToCloudBackend();
  EXPECT_EQ(confirmed_, 1) << "the answer comes from the server, later";
  ASSERT_TRUE(StepUntil([&] { return confirmed_ == 2; }));
  EXPECT_EQ(failures_.size(), 1u);

  // With the service stopped the check still ends in a reported failure. It carries the timeout
  // code, which the log text shows as 90001.
  service_->Stop();
  Status().CheckIfConnectedToCloudBackend();
  ASSERT_TRUE(StepUntil([&] { return failures_.size() == 2; }));
  EXPECT_EQ(failures_[1].code, CloudResult::NetworkTimeoutCode);
  EXPECT_EQ(failures_[1].type, Type::InternetConnection);
  EXPECT_TRUE(
      log_.Contains(logging::Level::Error, "OnReadServerTimeError: Type: InternetConnection,code:90001"));
  EXPECT_EQ(confirmed_, 2);
}

TEST_F(CloudStatusTest, DroppedLoginStaysDisconnectedUntilTheNextAuthentication) {
  SetSwitches({true, true, true, true});
  StartBackend(true);
  Status().SetUnathenticated();
  EXPECT_EQ(Status().State(), AuthenticationState::Unauthenticated);
  EXPECT_FALSE(CloudStatus::GetIsConnected());
  // No new sign-in request is made here; changing the state alone brings the connection back.
  Status().SetEmailAuthenticated();
  EXPECT_TRUE(CloudStatus::GetIsConnected());
  EXPECT_TRUE(CloudStatus::IsEmailAuthenticated());
}

// Without a sign-in the client's stored id is used, and an argument of true puts "stored:" in
// front of it. Once signed in, the id comes from CloudBackendPlayerState and the argument makes no
// difference.
TEST_F(CloudStatusTest, ProfileIdIsTheSignedInOneOrTheStoredOneMarkedOnRequest) {
  SetSwitches({true, true, true, true});
  StartBackend(false);
  client_->SetStoredProfileId("p-17");
  EXPECT_EQ(CloudStatus::GetProfileID(true), "stored:p-17");
  EXPECT_EQ(CloudStatus::GetProfileID(false), "p-17");
  StartClient(true);
  CloudBackendPlayerState::Instance()->profileId = "live-1";
  EXPECT_EQ(CloudStatus::GetProfileID(true), "live-1");
  EXPECT_EQ(CloudStatus::GetProfileID(false), "live-1");
}

TEST_F(CloudStatusTest, ServerSplitTestsPrintSortedById) {
  EXPECT_EQ(CloudStatus::GetServerABTestString(), "empty");
  // An empty list prints the same as no list having been set.
  Status().SetServerDividingTests(std::vector<ServerDividingABTest>{});
  EXPECT_EQ(CloudStatus::GetServerABTestString(), "empty");
  // Given in the order b, a, c and printed as a1, b2, c0, each id followed by its value. The
  // stored list itself is sorted, as its front entry shows.
  Status().SetServerDividingTests(std::vector<ServerDividingABTest>{{"b", "2"}, {"a", "1"}, {"c", "0"}});
  EXPECT_EQ(CloudStatus::GetServerABTestString(), "a1b2c0");
  EXPECT_EQ(Status().ServerDividingTests()->front().id, "a");
}

// The flag is kept as an integer preference. Values such as 2 or -1 read as not set, which a plain
// test for nonzero would get wrong.
TEST_F(CloudStatusTest, SavedProgressFlagIsSetOnlyByExactlyOne) {
  const struct {
    int stored;
    bool set;
  } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
  EXPECT_FALSE(SavedProgressFlag::IsSet());
  for (const auto& c : cases) {
    common::CryptPrefs::SetInt(SavedProgressFlag::kKey, c.stored);
    EXPECT_EQ(SavedProgressFlag::IsSet(), c.set) << c.stored;
  }
  SavedProgressFlag::Store(true);
  EXPECT_EQ(common::CryptPrefs::GetInt(SavedProgressFlag::kKey), 1);
  SavedProgressFlag::Store(false);
  EXPECT_FALSE(SavedProgressFlag::IsSet());
}

// Username and password come back empty unless a client is installed and cloud save is on. The
// client need not be signed in: StartBackend gets false here and the login is still shown.
TEST_F(CloudStatusTest, StoredLoginIsShownOnlyWithCloudSaveAndABackendClient) {
  StoredLogin::SetStoredUsername(std::string_view("wolf@example.com"));
  StoredLogin::SetStoredPassword(std::string_view("secret-1"));
  SetSwitches({true, true, true, true});
  EXPECT_EQ(CloudStatus::GetUsername(), "") << "no backend client yet";
  StartBackend(false);
  EXPECT_EQ(CloudStatus::GetUsername(), "wolf@example.com");
  EXPECT_EQ(CloudStatus::GetPassword(), "secret-1");
  SetSwitches({true, true, true, false});
  EXPECT_EQ(CloudStatus::GetUsername(), "");
  EXPECT_EQ(CloudStatus::GetPassword(), "");
}

}  // namespace
}  // namespace orvane::cloud::test
