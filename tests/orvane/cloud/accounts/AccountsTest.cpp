/*
 * Drives connecting, account creation, login, logout and password reset against a backend service
 * running in the same process. The fixture's helpers start a request and hand back a Reported with
 * the successes and errors its callbacks received, and the tests then compare that with the login
 * stored on the device, the authentication state and the service's own storage. NewClient plays a
 * restart of the game: the stored login outlives it, the session does not. Two tests restart the
 * service with a changed definition and then make a new client for it, and one swaps the transport
 * to falsify answers.
 */
#include "AccountsFixture.hpp"
#include "baas/InProcessTransport.hpp"
#include "baas/Protocol.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"

namespace orvane::cloud::test {
namespace {

using Type = CloudResult::CloudResultType;
constexpr const char* kEmail = "ann@example.com";
constexpr const char* kPassword = "Secret-123";

TEST_F(AccountsTest, FirstConnectIsAnonymousAndKeepsTheDeviceIdentity) {
  const Reported r = Connect();
  ASSERT_TRUE(r.Succeeded());
  EXPECT_EQ(Status().State(), AuthenticationState::Anonymous);
  EXPECT_FALSE(StoredLogin::GetStoredAnonymousId().empty());
  EXPECT_EQ(StoredLogin::GetStoredProfileId(), client_->ProfileId());
  EXPECT_FALSE(StoredLogin::HasStoredUsername());
  // Connected: the next request succeeds without asking the backend.
  auto again = std::make_shared<Reported>();
  // No frame is run between this call and the checks, so the success has to be reported from
  // within Connect itself. Outstanding() at 0 shows that no message was queued for the backend
  // either.
  connect_->Connect(Ok(again), Err(again));
  EXPECT_TRUE(again->Succeeded());
  EXPECT_EQ(client_->Outstanding(), 0u);
}

// The second request takes over the callbacks of the one under way instead of starting another
// authentication. The first caller therefore hears nothing, neither success nor error, and the
// service counts one login, not two.
TEST_F(AccountsTest, ASecondConnectWhileAuthenticatingTakesTheAnswerOnce) {
  auto first = std::make_shared<Reported>();
  auto second = std::make_shared<Reported>();
  connect_->Connect(Ok(first), Err(first));
  connect_->Connect(Ok(second), Err(second));
  Wait(*second);
  EXPECT_FALSE(first->Done());
  EXPECT_TRUE(second->Succeeded());
  EXPECT_EQ(service_->GetStorage().GetProfile(client_->ProfileId())->loginCount, 1);
}

TEST_F(AccountsTest, IsConnectedDoesNotWaitForALateInternetProbe) {
  ASSERT_TRUE(Connect().Succeeded());
  EXPECT_TRUE(connect_->IsConnected());
  internet_.reachable = false;
  // With the probe deferred, the internet check leaves its callback in pending instead of
  // answering. IsConnected has to return false at once rather than wait for it, and the late
  // answer then has to update the status on its own.
  internet_.deferProbe = true;
  EXPECT_FALSE(connect_->IsConnected());
  ASSERT_TRUE(internet_.pending);
  internet_.pending(true);  // the answer arrives after the question has returned
  EXPECT_TRUE(Status().GetIsConnected());
}

TEST_F(AccountsTest, NoInternetFailsTheConnectionAtOnce) {
  internet_.reachable = false;
  const Reported r = Connect();
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.successes, 0);
  EXPECT_EQ(r.errors[0].type, Type::InternetConnection);
  // A connection refused for lack of internet is told apart by its type alone: the code is 0 and
  // the text empty. Logout with reconnect, tested further down, reports the same type with a code
  // and text of its own.
  EXPECT_EQ(r.errors[0].code, 0);
  EXPECT_EQ(r.errors[0].message, "");
}

// Answers every anonymous authentication as the service does when the stored
// identity does not fit, and counts them.
struct RejectingAnonymous final : baas::Transport {
  explicit RejectingAnonymous(std::shared_ptr<baas::Service> s) : inner(s) {}
  baas::ExchangeResult Exchange(const baas::Packet& packet, std::chrono::milliseconds timeout) override {
    // The service handles the packet first and the answers are falsified afterwards, so every
    // other operation in the same packet keeps its true answer. Responses belong to messages by
    // index. An exchange that was not delivered is returned untouched and counts as no attempt.
    baas::ExchangeResult r = inner.Exchange(packet, timeout);
    for (std::size_t i = 0; i < packet.messages.size() && r.delivered; ++i) {
      if (packet.messages[i].operation != baas::op::kAuthenticateAnonymous) continue;
      ++attempts;
      r.responses[i] = baas::FailureText(baas::status::kRetryWithReset, baas::reason::kSwitchingProfiles,
                                         "the stored profile does not own this anonymous id");
    }
    return r;
  }
  bool Blocking() const override { return false; }
  baas::InProcessTransport inner;
  int attempts = 0;
};

TEST_F(AccountsTest, RejectedStoredIdentityIsResetAndRetriedUpToTheLimit) {
  // The limit counts the retries, not the attempts: limit 0 gives 1 authentication, limit 2 gives
  // 3. The player sees one error at the end, however many attempts were refused.
  for (const int limit : {0, 2}) {
    SCOPED_TRACE(limit);
    config_->maxResetProfileAttempts = limit;
    auto transport = std::make_shared<RejectingAnonymous>(service_);
    NewClient(transport);
    client_->SetStoredProfileId("some-old-profile");
    const Reported r = Connect();
    EXPECT_EQ(transport->attempts, 1 + limit);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].type, Type::SwitchingProfiles);
    // Both stored ids are gone even with limit 0, where no retry follows. The reset thus belongs
    // to the refusal itself, and the next connection starts with a fresh identity.
    EXPECT_TRUE(StoredLogin::GetStoredProfileId().empty());
    EXPECT_TRUE(StoredLogin::GetStoredAnonymousId().empty());
  }
}

TEST_F(AccountsTest, ARetryWithAFreshIdentityRecoversFromAStaleOne) {
  // Only the profile id is planted, so it does not fit the anonymous identity the client presents.
  // The unaltered service refuses the first attempt, and the reset identity is accepted on the
  // second.
  client_->SetStoredProfileId("some-old-profile");
  ASSERT_TRUE(Connect().Succeeded());
  // Exactly one retry. The counter is a float, but small whole numbers are exact in it, so
  // comparing for equality holds.
  EXPECT_EQ(connect_->AnonymousRetryCount(), 1.0f);
  EXPECT_EQ(StoredLogin::GetStoredProfileId(), client_->ProfileId());
}

// No Connect comes before Create, so the creation has to bring about the connection itself.
// Afterwards the account, the stored login and the profile have to belong together, which the two
// restarts below confirm by landing in the same profile.
TEST_F(AccountsTest, CreatingAnAccountOfflineAttachesItToTheAnonymousProfile) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  const std::string profile = client_->ProfileId();
  EXPECT_FALSE(profile.empty());
  EXPECT_TRUE(AccountExists(kEmail));
  EXPECT_EQ(StoredLogin::GetEmailUsername(), kEmail);
  EXPECT_EQ(StoredLogin::GetEmailPassword(), kPassword);
  // The stored login has to be committed, not merely set in memory, because the next start depends
  // on it.
  EXPECT_EQ(Settings().PendingChanges(), 0u);
  EXPECT_FALSE(accounts_->PendingCreation());

  // The next start logs in by the stored login, into the same profile.
  NewClient();
  ASSERT_TRUE(Connect().Succeeded());
  EXPECT_EQ(Status().State(), AuthenticationState::Email);
  EXPECT_EQ(client_->ProfileId(), profile);
  // An e-mail without a password takes the stored one.
  NewClient();
  ASSERT_TRUE(Connect(std::string(kEmail)).Succeeded());
  EXPECT_EQ(client_->ProfileId(), profile);
}

TEST_F(AccountsTest, LoginFailuresKeepNothingAndCreateNoAccount) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  // Creating the account stored its login. It has to be forgotten here, or the check below that a
  // failed login stores nothing would find the old one.
  ASSERT_TRUE(Logout(false).Succeeded());
  struct Case {
    const char* email;
    const char* password;
    Type type;
  };
  // A wrong password for a known address and a right password for an unknown address have to give
  // different types. The login panel picks its message by that type.
  for (const Case& c : {Case{kEmail, "wrong-password", Type::WrongPassword},
                        Case{"anne@example.com", kPassword, Type::UserNotExist}}) {
    SCOPED_TRACE(c.email);
    const Reported r = Login(c.email, c.password);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.successes, 0);
    EXPECT_EQ(r.errors[0].type, c.type);
    EXPECT_FALSE(StoredLogin::HasStoredUsername());
    EXPECT_FALSE(accounts_->PendingLogin());
  }
  // A mistyped address is no new, empty account reported as a success.
  EXPECT_FALSE(AccountExists("anne@example.com"));
}

TEST_F(AccountsTest, LoginWhileAnonymousLandsInTheAccount) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  const std::string account = client_->ProfileId();
  ASSERT_TRUE(Logout(true).Succeeded());  // a fresh anonymous profile
  ASSERT_EQ(Status().State(), AuthenticationState::Anonymous);
  // The two profiles have to differ before the login. Otherwise finding the account's id
  // afterwards would not prove that the client had changed profiles.
  ASSERT_NE(client_->ProfileId(), account);

  ASSERT_TRUE(Login(kEmail, kPassword).Succeeded());
  EXPECT_EQ(client_->ProfileId(), account);
  // The stored id has to follow the switch as well. Were the anonymous one left behind, the next
  // start would present a profile that does not belong to the stored e-mail.
  EXPECT_EQ(StoredLogin::GetStoredProfileId(), account);
  EXPECT_EQ(StoredLogin::GetEmailUsername(), kEmail);
  EXPECT_TRUE(log_.Contains("onSuccessLogin: "));
  EXPECT_TRUE(log_.Contains("Setting stored profileID:" + account));
}

TEST_F(AccountsTest, LoginWhileOfflineAuthenticatesByTheAccountItself) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  const std::string account = client_->ProfileId();
  ASSERT_TRUE(Logout(false).Succeeded());
  // After the logout and the restart there is neither a session nor a stored login, so the e-mail
  // and password given to Login are all the client has to find the account by.
  NewClient();
  ASSERT_TRUE(Login(kEmail, kPassword).Succeeded());
  EXPECT_EQ(client_->ProfileId(), account);
  EXPECT_EQ(Status().State(), AuthenticationState::Email);
  // A reconnect after logging out goes anonymous, not back into the account.
  ASSERT_TRUE(Logout(true).Succeeded());
  EXPECT_EQ(Status().State(), AuthenticationState::Anonymous);
  EXPECT_NE(client_->ProfileId(), account);
}

TEST_F(AccountsTest, LogoutOfflineForgetsEverything) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  SavedProgressFlag::Store(true);
  // The connection is cut after the account exists. Logging out without a reconnect needs no
  // backend and has to clear the e-mail, the password, the sign of an earlier login and the
  // saved-progress flag on the device alone.
  internet_.reachable = false;
  ASSERT_TRUE(Logout(false).Succeeded());
  EXPECT_FALSE(StoredLogin::HasStoredUsername());
  EXPECT_TRUE(StoredLogin::GetEmailPassword().empty());
  EXPECT_FALSE(StoredLogin::HasLoggedInBefore());
  EXPECT_FALSE(SavedProgressFlag::IsSet());
  EXPECT_EQ(Status().State(), AuthenticationState::Unauthenticated);
  EXPECT_FALSE(Status().GetIsConnected());
  // The removal has to be committed too, or a restart could find the forgotten login again.
  EXPECT_EQ(Settings().PendingChanges(), 0u);
}

TEST_F(AccountsTest, LogoutWithReconnectNeedsTheInternetAndForgetsNothingWithout) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  internet_.reachable = false;
  // The reconnect cannot succeed offline, so the request has to fail before anything is erased.
  // Erasing first would leave the player with neither the account's login nor a new anonymous
  // profile.
  const Reported r = Logout(true);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].type, Type::InternetConnection);
  EXPECT_EQ(r.errors[0].message, "BCAccountManager.tryToLogout NO INTERNET");
  EXPECT_EQ(r.errors[0].code, 90001);
  EXPECT_EQ(StoredLogin::GetEmailUsername(), kEmail);
}

TEST_F(AccountsTest, PasswordResetMailsTheAccountOnly) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  EXPECT_TRUE(ResetPassword(kEmail).Succeeded());
  ASSERT_EQ(mails_.size(), 1u);
  EXPECT_EQ(mails_[0].recipient, kEmail);
  // An unknown address is refused with UserNotExist, and the number of mails stays at 1, so the
  // refusal comes in place of a mail and not in addition to one.
  const Reported unknown = ResetPassword("nobody@example.com");
  ASSERT_EQ(unknown.errors.size(), 1u);
  EXPECT_EQ(unknown.errors[0].type, Type::UserNotExist);
  EXPECT_EQ(mails_.size(), 1u);
}

TEST_F(AccountsTest, NoPasswordOrSessionTokenReachesTheLog) {
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  ASSERT_TRUE(Logout(false).Succeeded());
  // The failing login is part of the scenario: error paths log as well, and the password typed
  // there must stay out of the log just like the right one.
  ASSERT_FALSE(Login(kEmail, "wrong-password").Succeeded());
  ASSERT_TRUE(Login(kEmail, kPassword).Succeeded());
  for (const logging::CapturedLine& line : log_.Lines()) {
    EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("wrong-password"), std::string::npos) << line.text;
    // A line that mentions the key has to contain the masked form.
    if (line.text.find("sessionId") != std::string::npos) {
      EXPECT_NE(line.text.find(R"("sessionId":"<hidden>")"), std::string::npos) << line.text;
    }
  }
  // At least one line with a masked session id has to exist. Without this check the loop above
  // would also pass if the key were not logged at all.
  EXPECT_TRUE(log_.Contains(R"("sessionId":"<hidden>")"));
}

TEST_F(AccountsTest, ServiceRefusalsReachTheGameWithTheirKindAndText) {
  struct Case {
    std::function<void(baas::ServiceDef&)> adjust;
    Type type;
    const char* inText;
  };
  const Case cases[] = {
      {[](baas::ServiceDef& d) {
         d.maintenance = true;
         d.maintenanceMessage = "Back at 14:00";
       },
       Type::ServerMaintenance, R"("disabledReason":{"message":"Back at 14:00"})"},
      {[](baas::ServiceDef& d) {
         d.minimumAppVersion = "1.0.0";
         d.upgradeAppId = "1.0.0";
       },
       Type::AppVersionUnsupported, R"("upgradeAppId":"1.0.0")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inText);
    // The service is started with the changed definition before the client is made, so that the
    // client's first connection already meets the refusal.
    StartService(c.adjust);
    NewClient();
    const Reported r = Connect();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].type, c.type);
    // The error text carries the service's answer as JSON, so a search finds the part this case
    // has set while the fields around it may vary.
    EXPECT_NE(r.errors[0].message.find(c.inText), std::string::npos) << r.errors[0].message;
  }
}

TEST_F(AccountsTest, ALoginOnAnotherDeviceIsReportedAsMultipleLogins) {
  // With a single session per profile, a later login elsewhere ends the session of the fixture's
  // client. That client learns of it from the answer to its next request, not at the moment it
  // happens.
  StartService([](baas::ServiceDef& d) { d.singleSessionPerProfile = true; });
  NewClient();
  ASSERT_TRUE(Create(kEmail, kPassword).Succeeded());
  ASSERT_TRUE(Logout(false).Succeeded());
  ASSERT_TRUE(Login(kEmail, kPassword).Succeeded());
  // Another device logs in later (the service's clock moves in milliseconds).
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  baas::Client other(nullptr, baas::ClientDef{}, service_);
  other.Initialize();
  bool otherDone = false;
  // Both callbacks set the flag, so it shows only that an answer came. That the login took effect
  // follows from the MultipleLogins failure below.
  other.AuthenticateEmailPassword(
      kEmail, kPassword, false, [&](const std::string&) { otherDone = true; },
      [&](int, int, const std::string&) { otherDone = true; });
  other.Poll();
  ASSERT_TRUE(otherDone);

  auto r = std::make_shared<Reported>();
  std::optional<CloudResult> failure;
  // Reading the server time serves as an ordinary request that needs a session. The type is not
  // passed in: CloudResult derives it from the text and the code.
  client_->ReadServerTime([](const std::string&) {},
                          [&](int, int code, const std::string& text) { failure = CloudResult(text, code); });
  Frames(3);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->type, Type::MultipleLogins);
  // Reporting the error is not enough. The client also has to give up its authenticated state,
  // since the session behind it is gone.
  EXPECT_FALSE(client_->IsAuthenticated());
}

}  // namespace
}  // namespace orvane::cloud::test
