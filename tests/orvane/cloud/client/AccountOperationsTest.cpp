// The cloud client's account operations on the in-process backend.
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::cloud::test {
namespace {

using Type = CloudResult::CloudResultType;
constexpr const char* kEmail = "player@example.com";
constexpr const char* kPassword = "secret-1";

// Each test begins with all four switches on and a cloud layer that has not connected yet; the
// tests call Start() themselves before any account operation.
class AccountOperations : public ClientFixture {
 protected:
  AccountOperations() {
    // The service has to exist before Restart, which hands service_ to the new client.
    StartInProcessService();
    SetSwitches(true, true, true, true);
    Restart();
  }
  CloudDataWrapper::CloudActions& A() { return Wrapper().Actions(); }
  // Adds its watchers to one success and one error slot, starts the operation and steps the world
  // until either fires or 3000 frames pass. With no report the Outcome counts nothing, so
  // Succeeded() is false.
  template <class S, class E, class Op>
  Outcome Run(S& success, E& error, Op op) {
    auto o = Watch(success, error);
    op();
    Wait(*o);
    // Replaces the whole action set, not only the two watchers: a handler that a test adds to
    // another slot lasts for one Run and has to be added after the previous one.
    Wrapper().SetActions({});
    return *o;
  }
  Outcome Create(const std::string& password, const std::string& repeated) {
    return Run(A().OnCreateEmailSuccess, A().OnCreateEmailError,
               [&] { Wrapper().CreateEmail(kEmail, password, repeated); });
  }
  Outcome Login(const std::string& password, bool reload) {
    return Run(A().OnLoginEmailSuccess, A().OnLoginEmailError,
               [&] { Wrapper().LoginEmail(kEmail, password, reload); });
  }
  Outcome Logout() {
    return Run(A().OnLogoutEmailSuccess, A().OnLogoutEmailError, [&] { Wrapper().LogoutEmail(); });
  }
  // Asks the service's storage directly, so the answer does not depend on what the client
  // believes.
  bool AccountExists() {
    return service_->GetStorage().FindIdentity(baas::IdentityKind::Email, kEmail).has_value();
  }
};

TEST_F(AccountOperations, RefusalsMadeByTheClientSendNothing) {
  ASSERT_TRUE(Start().Succeeded());
  struct Case {
    const char* name;
    bool cloudSave, global;
    std::function<Outcome()> run;
    Type type;
    // Checked only where set; the rows with {} say nothing about a validation result.
    std::optional<CredentialsValidationResult> validation;
  };
  // The lambdas run inside the loop, after the row's switches are set. The short password is
  // passed twice, so that its length is refused and not a mismatch.
  const Case cases[] = {
      {"login, cloud save off", false, true, [&] { return Login(kPassword, true); }, Type::Orvane, {}},
      {"logout, cloud save off", false, true, [&] { return Logout(); }, Type::Orvane, {}},
      {"create, cloud save off", false, true, [&] { return Create(kPassword, kPassword); }, Type::Orvane,
       CredentialsValidationResult::Correct},
      {"create, five characters", true, true, [&] { return Create("abcde", "abcde"); },
       Type::InalidCredentialsFormat, CredentialsValidationResult::PasswordToShort},
      {"admin, global configuration off",
       true,
       false,
       [&] {
         return Run(A().OnAdminLoginSuccess, A().OnAdminLoginError, [&] { Wrapper().AdminLogin("a", "b"); });
       },
       Type::PermissionDenied,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's global value also drives the split tests' switch, while connect stays on: the
    // admin row runs with connect and cloud save alone.
    SetSwitches(true, c.global, c.global, c.cloudSave);
    const Outcome o = c.run();
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.errors[0].type, c.type);
    EXPECT_EQ(o.errors[0].code, 0);
    EXPECT_TRUE(o.errors[0].message.empty());
    if (c.validation) {
      ASSERT_EQ(o.validations.size(), 1u);
      EXPECT_EQ(o.validations[0], *c.validation);
    }
    EXPECT_FALSE(AccountExists());
  }
}

TEST_F(AccountOperations, CreateLogoutAndLoginWithReloadIntoAFreshSave) {
  ASSERT_TRUE(Start().Succeeded());
  const Outcome created = Create(kPassword, kPassword);
  ASSERT_TRUE(created.Succeeded()) << (created.errors.empty() ? "" : created.errors[0].ToString());
  EXPECT_TRUE(AccountExists());
  EXPECT_TRUE(CloudStatus::IsEmailAuthenticated());
  // Gives the account's backend save a value that a later load can be told by.
  Marker() = 11;
  ASSERT_TRUE(ForceSave().Succeeded());

  // Logging out starts the next player from the template's values.
  ASSERT_TRUE(Logout().Succeeded());
  EXPECT_FALSE(SavedProgressFlag::IsSet());
  EXPECT_EQ(Marker(), 0) << "a fresh save copy after the logout";
  // Put only in the guest's save: a login that merged the two saves would carry it into the
  // account's.
  Save().AppStatistics()["guestOnly"].StatValue = 1;

  EXPECT_EQ(Login("wrong-password", true).errors.size(), 1u);

  int parsed = 0;
  Wrapper().Actions().OnABTestsParsed.Add([&] { ++parsed; });
  const Outcome login = Login(kPassword, true);
  ASSERT_TRUE(login.Succeeded()) << (login.errors.empty() ? "" : login.errors[0].ToString());
  EXPECT_EQ(Marker(), 11) << "the account's save was loaded";
  EXPECT_EQ(Save().AppStatistics().Find("guestOnly"), nullptr) << "nothing of the guest's save is merged in";
  EXPECT_TRUE(SavedProgressFlag::IsSet());
  EXPECT_GE(parsed, 1);
  EXPECT_FALSE(Client().WillingToLogin());

  // Without reload the login reports at once and leaves the save alone.
  Marker() = 12;
  EXPECT_TRUE(Login(kPassword, false).Succeeded());
  EXPECT_EQ(Marker(), 12);
}

TEST_F(AccountOperations, PasswordResetAndTheSwitches) {
  ASSERT_TRUE(Start().Succeeded());
  ASSERT_TRUE(Create(kPassword, kPassword).Succeeded());
  EXPECT_TRUE(Run(A().OnResetPassSuccess, A().OnResetPassError, [&] {
                Wrapper().ResetPassword(kEmail);
              }).Succeeded());

  Wrapper().TempDisableCloudConfig();
  EXPECT_FALSE(InnerCloudStatus::Instance()->IsCloudGlobalConfigEnabled());
  EXPECT_FALSE(InnerCloudStatus::Instance()->IsCloudABTestConfigEnabled());
  EXPECT_TRUE(InnerCloudStatus::Instance()->IsCloudSaveEnabled());

  Wrapper().SetStoredUsernameAndPassword(kEmail, kPassword);
  EXPECT_EQ(CloudStatus::GetUsername(), kEmail);
  // The progress flag, set since the start, goes together with the stored credentials.
  Wrapper().RemoveStoredAuthenticationCredentials();
  EXPECT_FALSE(SavedProgressFlag::IsSet());
}

}  // namespace
}  // namespace orvane::cloud::test
