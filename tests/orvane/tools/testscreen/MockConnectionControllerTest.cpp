// The cloud connection test screen on the in-process backend: its start
// delay, which controls it offers in which state, and its status texts.
#include <gtest/gtest.h>

#include "engine/data/Scenes.hpp"
#include "orvane/cloud/backend/AuthenticationState.hpp"
#include "orvane/tools/CloudEditorConnector.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"
#include "orvane/tools/testscreen/MockConnectionController.hpp"
#include "orvane/tools/testscreen/RoomConnectStart.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::tools {
namespace {

using cloud::AuthenticationState;
using Type = cloud::CloudResult::CloudResultType;

// Puts the connection screen together from bare controls and follows it through its start delay,
// the login states, connecting, errors and starting the game. Events are mostly raised on the
// wrapper by hand, and the outcome is read from the status text and from which controls are
// offered. Most tests call Initialize first, because the screen stays busy until its delay has
// passed. A second fixture at the end repeats the main path on the shipped scene.
class MockConnectionTest : public cloud::test::ClientFixture {
 protected:
  MockConnectionTest() {
    StartInProcessService();
    SetSwitches(true, true, true, true);
    Restart();
    engine::Object* root = engine::Object::Create("Screen");
    // The root is inactive while the controls are made and assigned, so the screen never becomes
    // active with fields that are still null.
    root->SetActive(false);
    screen_ = root->AddComponent<MockConnectionController>();
    const auto button = [&](const char* name) { return Child<engine::ui::Button>(root, name); };
    screen_->connect = button("Connect");
    screen_->startGame = button("Start");
    screen_->deletePrefs = button("DeletePrefs");
    screen_->login = button("Login");
    screen_->create = button("Create");
    screen_->logout = button("Logout");
    screen_->restorePassword = button("Restore");
    screen_->cloudConnectToggle = Child<engine::ui::Toggle>(root, "ConnectToggle");
    screen_->cloudConfigToggle = Child<engine::ui::Toggle>(root, "ConfigToggle");
    screen_->cloudABToggle = Child<engine::ui::Toggle>(root, "ABToggle");
    screen_->cloudSaveToggle = Child<engine::ui::Toggle>(root, "SaveToggle");
    screen_->loginTest = Child<engine::ui::Text>(root, "LoginCaption");
    screen_->passText = Child<engine::ui::Text>(root, "PassCaption");
    screen_->loginField = Child<engine::ui::InputField>(root, "LoginField");
    screen_->passField = Child<engine::ui::InputField>(root, "PassField");
    screen_->debugField = Child<engine::ui::InputField>(root, "Status");
    root->SetActive(true);
  }
  template <class T>
  static T* Child(engine::Object* root, const char* name) {
    return engine::Object::Create(name, &root->GetTransform())->AddComponent<T>();
  }
  static bool Shown(const engine::ui::Selectable* c) {
    // ActiveSelf is the control's own flag and does not depend on its parents, so this tells what
    // the screen decided for this one control.
    return c->interactable && c->GetObject().ActiveSelf();
  }
  void Initialize() {
    for (int i = 0; i < 80; ++i) Frames(1);  // 0.8 s
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_FALSE(screen_->IsBusy());
  }
  std::string Status() { return screen_->debugField->GetText(); }

  MockConnectionController* screen_ = nullptr;
};

TEST_F(MockConnectionTest, ControlsWaitHalfASecondOfRealTime) {
  Frames(1);
  EXPECT_TRUE(screen_->IsBusy());
  EXPECT_EQ(Status(), "Initializing...");
  for (int i = 0; i < 40; ++i) Frames(1);
  EXPECT_TRUE(screen_->IsBusy()) << "0.41 s";
  EXPECT_FALSE(Shown(screen_->connect.Get()));
  EXPECT_FALSE(screen_->cloudSaveToggle->interactable);
  // That makes 61 frames or 0.61 s in all, past the half second, whereas the 41 frames before gave
  // 0.41 s.
  for (int i = 0; i < 20; ++i) Frames(1);
  EXPECT_FALSE(screen_->IsBusy());
  EXPECT_EQ(Status(), "Initialized");
  EXPECT_TRUE(Shown(screen_->connect.Get()));
  EXPECT_FALSE(Shown(screen_->startGame.Get()));
  EXPECT_TRUE(screen_->cloudSaveToggle->interactable);
  EXPECT_TRUE(screen_->cloudSaveToggle->IsOn()) << "mirrors the switch";
}

TEST_F(MockConnectionTest, AccountControlsFollowTheLoginStateAndCloudSave) {
  Initialize();
  struct Case {
    AuthenticationState state;
    bool cloudSave;
    bool loginShown, logoutShown;
  };
  const Case cases[] = {
      {AuthenticationState::Anonymous, true, true, false},
      {AuthenticationState::Anonymous, false, false, false},
      {AuthenticationState::Email, true, false, true},
      {AuthenticationState::Unauthenticated, true, false, false},
  };
  for (const Case& c : cases) {
    // Setting the state alone is not relied on to refresh the controls; the toggle changes below
    // do that.
    cloud::InnerCloudStatus::Instance()->SetState(c.state);
    screen_->cloudSaveToggle->SetIsOn(c.cloudSave);
    // Going to the opposite value and back guarantees a real change that ends on the wanted value,
    // even if the toggle already had it. With cloudSave true the sequence is on, off, on.
    screen_->cloudSaveToggle->SetIsOn(!c.cloudSave);
    screen_->cloudSaveToggle->SetIsOn(c.cloudSave);  // the toggle re-applies the rules
    // State times ten plus the switch gives each row its own number, which also separates the two
    // Anonymous rows.
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.cloudSave);
    // The casts give buttons and input fields one common pointer type, which the braced list
    // needs.
    for (const engine::ui::Selectable* s : {static_cast<engine::ui::Selectable*>(screen_->login.Get()),
                                            static_cast<engine::ui::Selectable*>(screen_->create.Get()),
                                            static_cast<engine::ui::Selectable*>(screen_->passField.Get()),
                                            static_cast<engine::ui::Selectable*>(screen_->loginField.Get())})
      EXPECT_EQ(Shown(s), c.loginShown) << s->GetObject().Name();
    // The caption is a plain text without an interactable flag, so only its active flag is
    // compared.
    EXPECT_EQ(screen_->loginTest->GetObject().ActiveSelf(), c.loginShown);
    EXPECT_EQ(Shown(screen_->logout.Get()), c.logoutShown);
    EXPECT_EQ(Shown(screen_->restorePassword.Get()), c.logoutShown);
    EXPECT_TRUE(Shown(screen_->deletePrefs.Get()));
  }
}

TEST_F(MockConnectionTest, ConnectingSwapsTheConnectButtonForTheStartButton) {
  Initialize();
  SetSwitches(true, true, true, true);
  screen_->connect->Press();
  EXPECT_TRUE(screen_->IsBusy());
  EXPECT_EQ(Status(), "Connecting...");
  EXPECT_FALSE(Shown(screen_->deletePrefs.Get()));
  // The answer comes from a running service, so each frame is followed by a short real sleep to
  // give it time. The limit of 3000 rounds ends the wait if no answer comes, and the status check
  // below then fails.
  for (int i = 0; i < 3000 && screen_->IsBusy(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  EXPECT_EQ(Status(), "Connect SUCCESS");
  EXPECT_TRUE(screen_->ConnectedOnStart());
  EXPECT_FALSE(Shown(screen_->connect.Get()));
  EXPECT_TRUE(Shown(screen_->startGame.Get()));
}

TEST_F(MockConnectionTest, ConnectSwitchOnWhileDisconnectedWithdrawsTheStartButton) {
  Initialize();
  // The event alone makes the screen believe it is connected, which creates the mismatch with the
  // client that this test needs.
  Wrapper().Actions().OnStartSuccess.Invoke();  // reported, but the client never connected
  ASSERT_TRUE(Shown(screen_->startGame.Get()));
  screen_->cloudConnectToggle->SetIsOn(false);
  EXPECT_TRUE(screen_->ConnectedOnStart()) << "switching off changes only the switch";
  EXPECT_FALSE(
      common::CommonDataHolder::Instance()->GetConfig<cloud::CloudFeaturesConfig>()->enableCloudConnect);
  // Switching on is where the screen compares its belief with the client: it finds no connection,
  // so it drops the connected mark and offers Connect again.
  screen_->cloudConnectToggle->SetIsOn(true);
  EXPECT_FALSE(screen_->ConnectedOnStart());
  EXPECT_TRUE(Shown(screen_->connect.Get()));
  EXPECT_FALSE(Shown(screen_->startGame.Get()));
}

TEST_F(MockConnectionTest, FailedConnectionKeepsTheConnectButton) {
  Initialize();
  Wrapper().Actions().OnStartError.Invoke(cloud::CloudResult(Type::InternetConnection, "offline", 3));
  // The expected text is built from an equal result, so the test does not depend on how ToString
  // words it.
  EXPECT_EQ(Status(),
            "Connect ERROR: " + cloud::CloudResult(Type::InternetConnection, "offline", 3).ToString());
  EXPECT_TRUE(Shown(screen_->connect.Get()));
  EXPECT_FALSE(Shown(screen_->startGame.Get()));
}

TEST_F(MockConnectionTest, CreateErrorNamesTheCredentialProblemOnlyForFormatErrors) {
  Initialize();
  const cloud::CloudResult format(Type::InalidCredentialsFormat, "bad", 11);
  Wrapper().Actions().OnCreateEmailError.Invoke(format,
                                                cloud::CredentialsValidationResult::PasswordsDoNotMatch);
  EXPECT_EQ(Status(), "Create ERROR: " + format.ToString() + "PasswordsDoNotMatch");
  const cloud::CloudResult taken(Type::UsernameTaken, "taken", 4);
  // The same validation result is passed again, so the type of the cloud result alone decides
  // whether its name is added to the text.
  Wrapper().Actions().OnCreateEmailError.Invoke(taken,
                                                cloud::CredentialsValidationResult::PasswordsDoNotMatch);
  EXPECT_EQ(Status(), "Create ERROR: " + taken.ToString());
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "MockGameLoader.Create ERROR"));
}

TEST_F(MockConnectionTest, PasswordResetAnsweredAtOnceLeavesTheScreenUsable) {
  Initialize();
  cloud::InnerCloudStatus::Instance()->SetState(AuthenticationState::Email);
  // With no client the error arrives while RestorePassword is still running. If the screen marked
  // itself busy only after sending the request, that mark would stay and lock the controls.
  cloud::BackendClient::Install(nullptr);  // the request fails before it is sent
  screen_->RestorePassword();
  EXPECT_FALSE(screen_->IsBusy());
  EXPECT_EQ(Status().rfind("Restore Password ERROR: ", 0), 0u) << Status();
  EXPECT_TRUE(Shown(screen_->restorePassword.Get()));
  // The fixture's own client is put back for whatever still runs after the test body.
  cloud::BackendClient::Install(client_.get());
}

TEST_F(MockConnectionTest, StartingTheGameMarksTheToolsAndLoadsTheGameScene) {
  Initialize();
  auto* tools = DeveloperToolsController::Instance();
  // A different scene is named here so that the test does not load the real game scene; the
  // constant is checked separately at the end.
  screen_->gameScene = "Empty";
  // The screen never connected, so its start button is made active by hand before starting.
  screen_->startGame->GetObject().SetActive(true);
  screen_->StartGame();
  EXPECT_TRUE(tools->gameplayStarted);
  EXPECT_EQ(Status(), "Starting Game...");
  Frames(2);
  EXPECT_EQ(engine::Scenes::Current().Active().Name(), "Empty");
  EXPECT_STREQ(MockConnectionController::kGameScene, "RoomConnect");
}

TEST_F(MockConnectionTest, DisabledScreenLeavesNoHandler) {
  Initialize();
  // Initialize has already run, so the screen was up and listening before it is switched off. The
  // success raised next must not reach it.
  screen_->GetObject().SetActive(false);
  Wrapper().Actions().OnStartSuccess.Invoke();
  EXPECT_FALSE(screen_->ConnectedOnStart());
}

}  // namespace
}  // namespace orvane::tools

namespace orvane::tools {
namespace {

// The shipped test scene on the in-process backend: the screen comes up,
// connects and offers the start.
class CloudConnectionTestScene : public cloud::test::ClientFixture {
 protected:
  CloudConnectionTestScene() {
    StartInProcessService();
    SetSwitches(true, true, true, true);
    Restart();
    DropLayer();  // the scene brings its own
  }
};

TEST_F(CloudConnectionTestScene, ConnectsFromTheShippedScene) {
  // The screen and its tools come from the scene here, so they are looked up after two frames
  // instead of being built.
  engine::Scenes::Current().Load("CloudConnectionTest");
  Frames(2);
  auto* screen = engine::FindFirst<MockConnectionController>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(engine::FindFirst<DeveloperToolsController>(), nullptr);
  for (int i = 0; i < 80; ++i) Frames(1);
  ASSERT_FALSE(screen->IsBusy());
  // Checked before pressing, so a Connect button that is not offered fails here and not as a
  // missing answer after the long wait.
  ASSERT_TRUE(screen->connect->IsInteractable());
  screen->connect->Press();
  for (int i = 0; i < 3000 && screen->IsBusy(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  EXPECT_EQ(screen->debugField->GetText(), "Connect SUCCESS");
  EXPECT_TRUE(screen->startGame->GetObject().ActiveSelf());
  // The parser timer keeps itself across loads; the screen does not.
  EXPECT_NE(screen->GetObject().SceneHandle(), engine::kKeptScene);
  auto* connector = engine::FindFirst<CloudEditorConnector>();
  ASSERT_NE(connector, nullptr) << "the editor connector lives in the cloud scene";
  EXPECT_TRUE(connector->Enabled());

  // gameScene is left as the scene sets it, so this covers the real target that the earlier test
  // replaced.
  screen->startGame->Press();
  Frames(2);
  EXPECT_EQ(engine::Scenes::Current().Active().Name(), "RoomConnect");
  EXPECT_NE(engine::FindFirst<RoomConnectStart>(), nullptr);
}

}  // namespace
}  // namespace orvane::tools
