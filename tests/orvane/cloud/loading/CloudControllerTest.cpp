/*
 * Sends requests through the controller and checks what comes back through the callbacks, so the
 * path from controller to loader, readers and in-process backend runs here. Results land in Loaded
 * or Reported records that the callbacks keep alive, and Wait steps frames until a record has
 * reported. Further tests cover how the controller finds its sibling components on the object and
 * how an administrator login replaces the player's.
 */
#include "LoadingFixture.hpp"
#include "orvane/cloud/accounts/IBackendController.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"
#include "orvane/cloud/controller/CloudController.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerDataSender.hpp"
#include "orvane/cloud/upload/CloudBackendPlayerStatisticsSender.hpp"
#include "orvane/cloud/upload/CloudConfigSender.hpp"

namespace orvane::cloud::test {
namespace {

using Type = CloudResult::CloudResultType;

class CloudControllerTest : public LoadingTest {
 protected:
  CloudController& Controller() { return *controller_; }
};

TEST_F(CloudControllerTest, EachRequestForwardsItsShareOfTheDocuments) {
  SavePlayer(kSave);
  // The callbacks hold the record by shared_ptr, so a report that comes after the test body has
  // ended still writes to live memory.
  auto player = std::make_shared<Loaded>();
  Controller().loadPlayerData([player](const text::Json& p) { player->successes++, player->playerSave = p; },
                              Err(player));
  Wait(*player);
  EXPECT_EQ(player->successes, 1);
  EXPECT_EQ(player->playerSave, ParsedJson(kSave));

  auto global = std::make_shared<Loaded>();
  Controller().loadGlobalConfig(
      true,
      [global](const text::Json& g, const text::Json& a) {
        global->successes++, global->globalConfig = g, global->abTestConfig = a;
      },
      Err(global));
  Wait(*global);
  EXPECT_EQ(global->successes, 1);
  EXPECT_EQ(global->globalConfig, ShippedGlobalConfig());
  EXPECT_EQ(global->abTestConfig, ShippedSplitTests());

  auto all = std::make_shared<Loaded>();
  // With false the split tests are left out: the third argument must be a default Json, although
  // the request before this one did deliver that document.
  Controller().loadGlobalConfigAndPlayerData(false, Ok(all), Err(all));
  Wait(*all);
  EXPECT_EQ(all->successes, 1);
  EXPECT_EQ(all->playerSave, ParsedJson(kSave));
  EXPECT_EQ(all->globalConfig, ShippedGlobalConfig());
  EXPECT_EQ(all->abTestConfig, text::Json());
}

TEST_F(CloudControllerTest, ALaterRequestOfAKindTakesTheOutcomeOnceAndFailuresPassUnchanged) {
  ASSERT_TRUE(Connect().Succeeded());
  auto first = std::make_shared<Loaded>();
  auto second = std::make_shared<Loaded>();
  // No frame runs between the two requests. The second takes the place of the first, whose
  // callbacks are then called neither with a success nor with an error.
  Controller().loadPlayerData([first](const text::Json&) { first->successes++; }, Err(first));
  Controller().loadPlayerData([second](const text::Json&) { second->successes++; }, Err(second));
  Wait(*second);
  // Wait adds three frames after the second has reported, so a late report to the first would show
  // here.
  EXPECT_FALSE(first->Done());
  ASSERT_EQ(second->errors.size(), 1u);  // no save stored yet
  EXPECT_EQ(second->errors[0].type, Type::PlayerDataLoadFailed);
  EXPECT_EQ(second->errors[0].message, "Player data Parsing failed");
  EXPECT_EQ(second->successes, 0);
}

TEST_F(CloudControllerTest, PropertiesFindTheComponentsOnTheObjectAndLookAgainWhileMissing) {
  // The fixture made the controller before the loader and the config sender existed.
  EXPECT_TRUE(log_.Contains("CloudDataLoader not found !"));
  EXPECT_TRUE(log_.Contains("CloudConfigSender not found !"));
  EXPECT_TRUE(log_.Contains("CloudBackendPlayerDataSender not found !"));
  EXPECT_EQ(Controller().DataLoader(), loader_);
  EXPECT_EQ(Controller().CloudConnect(), connect_);
  EXPECT_EQ(Controller().AccountManager(), accounts_);
  EXPECT_EQ(Controller().ConfigSender(), nullptr);
  auto* sender = cloud_->AddComponent<CloudConfigSender>();
  // The lookup gave null just before the component was added. Finding it now shows that a miss is
  // not remembered.
  EXPECT_EQ(Controller().ConfigSender(), sender);
  EXPECT_EQ(Controller().PlayerDataSender(), nullptr);
  auto* saveSender = cloud_->AddComponent<CloudBackendPlayerDataSender>();
  EXPECT_EQ(Controller().PlayerDataSender(), saveSender);
  EXPECT_EQ(IBackendController::Current(), controller_);
  EXPECT_EQ(IBackendController::CurrentConnect(), connect_);
  EXPECT_EQ(CloudController::Instance(), controller_);

  engine::DestroyImmediate(loader_);
  EXPECT_EQ(Controller().DataLoader(), nullptr);
  auto missing = std::make_shared<Loaded>();
  Controller().loadGlobalConfigAndPlayerData(true, Ok(missing), Err(missing));
  // No Wait stands before this check: without a loader the error callback has to run inside the
  // request itself.
  ASSERT_EQ(missing->errors.size(), 1u);
  EXPECT_EQ(missing->errors[0].message, "CloudDataLoader not found !");
  auto* again = cloud_->AddComponent<CloudDataLoader>();
  EXPECT_EQ(Controller().DataLoader(), again);
}

TEST_F(CloudControllerTest, TheStatisticsSenderIsAddedOnceWhenTheObjectHasNone) {
  ASSERT_EQ(cloud_->GetComponent<CloudBackendPlayerStatisticsSender>(), nullptr);
  // Unlike the senders above, which stay null until someone adds them, this one is created by the
  // getter.
  CloudBackendPlayerStatisticsSender* made = Controller().StatisticsSender();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Controller().StatisticsSender(), made);
  std::vector<CloudBackendPlayerStatisticsSender*> all;
  cloud_->GetComponents(all);
  EXPECT_EQ(all.size(), 1u);
  // One that the object has already is taken as it is.
  engine::DestroyImmediate(made);
  auto* own = cloud_->AddComponent<CloudBackendPlayerStatisticsSender>();
  EXPECT_EQ(Controller().StatisticsSender(), own);
}

TEST_F(CloudControllerTest, AdministratorLoginLogsAnEmailAccountOutFirst) {
  constexpr const char* kPlayerEmail = "player@example.com";
  struct Case {
    const char* name;
    bool playerLoggedIn;
    const char* password;
    bool succeeds;
  };
  const Case cases[] = {
      {"anonymous", false, kAdminPassword, true},
      {"e-mail account logged in", true, kAdminPassword, true},
      {"wrong password", true, "not-the-password", false},
  };
  // The cases share one backend and build on each other: the first leaves the administrator logged
  // in, which is why the next starts with Logout.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.playerLoggedIn) {
      ASSERT_TRUE(Logout(true).Succeeded());
      // Accounts outlive a case and Create must succeed both times, so the addresses have to
      // differ: the second case uses the plain one and the third the same with .x appended.
      const std::string email = kPlayerEmail + std::string(c.succeeds ? "" : ".x");
      ASSERT_TRUE(Create(email, "player-pass-1").Succeeded());
      ASSERT_TRUE(Login(email, "player-pass-1").Succeeded());
      NewClient(gate_);  // the restart after a login, by the stored e-mail login
      ASSERT_TRUE(Connect().Succeeded());
      ASSERT_TRUE(Status().IsEmailAuthenticated());
    }
    const std::string playerProfile = client_->ProfileId();
    auto r = std::make_shared<Reported>();
    Controller().AdminLogin(kAdminEmail, c.password, Ok(r), Err(r));
    Wait(*r);
    if (c.succeeds) {
      EXPECT_TRUE(r->Succeeded());
      EXPECT_TRUE(Status().IsEmailAuthenticated());
      EXPECT_EQ(StoredLogin::GetEmailUsername(), kAdminEmail);
      // A changed profile id shows that the client is now on the administrator's account, not on
      // the player's under another login.
      EXPECT_NE(client_->ProfileId(), playerProfile);
    } else {
      EXPECT_EQ(r->successes, 0);
      ASSERT_EQ(r->errors.size(), 1u);
      EXPECT_EQ(r->errors[0].type, Type::WrongPassword);
      // The player's login was dropped before the attempt.
      EXPECT_FALSE(StoredLogin::HasStoredUsername());
    }
    // Holds for the accepted and for the refused password alike: neither may reach the log.
    EXPECT_FALSE(log_.Contains(c.password));
  }
}

}  // namespace
}  // namespace orvane::cloud::test
