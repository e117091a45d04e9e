// The cloud error popups on real popups, and the way through the
// "ErrorHandling" scene with them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/cloud/accounts/ICloudErrorRetries.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/flow/IErrorSceneFlow.hpp"
#include "orvane/game/ui/CloudErrorPopupController.hpp"
#include "orvane/game/ui/LoginErrorPopup.hpp"
#include "tests/orvane/cloud/client/BackendProcess.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace popuptest {
namespace {

using orvane::cloud::CloudErrorPopupKind;
using orvane::cloud::CloudResult;
using Type = CloudResult::CloudResultType;
using Source = orvane::cloud::CloudErrorSource;

// Holds a popup for each kind of cloud error, so a test can ask the controller for a kind and look
// up the popup it chose by its type.
class CloudErrorPopupTest : public ::testing::Test {
 protected:
  CloudErrorPopupTest() {
    // The loading popup belongs to the stage because a retry shows it while the connection is
    // under way.
    stage_.AddLoading();
    const PopupNameMap& map = stage_.Map();
    for (const std::string* type :
         {&map.CustomInfoPopupType(), &map.UnknownErrorPopupType(), &map.NoInternetPopupType(),
          &map.MultipleLoginsPopupType(), &map.VersionUnsupportedPopupType(), &map.ServerMaintenance()})
      stage_.AddInfo(*type);
    stage_.AddQuery(map.CustomQuery());
    login_ = AddLoginPopup();
    popups_ = engine::Object::Create("CloudErrorPopups")->AddComponent<CloudErrorPopupController>();
  }

  // The shipped login popup, with its four panels.
  LoginErrorPopup* AddLoginPopup() { return stage_.AddTemplate<LoginErrorPopup>("UI/Popups/LoginError"); }
  // Gives null when the type is unknown or its popup is of another class, so callers that are not
  // sure assert the result first.
  CustomInfoPopup* Info(const std::string& type) {
    return dynamic_cast<CustomInfoPopup*>(stage_.creator->GetPopupWithType(type));
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  PopupStage stage_;
  LoginErrorPopup* login_ = nullptr;
  CloudErrorPopupController* popups_ = nullptr;
};

TEST_F(CloudErrorPopupTest, EachKindShowsItsPopupWithTheGivenTexts) {
  const PopupNameMap& map = stage_.Map();
  // Seven kinds share six popups, since Info and PlayerDataLoadFailed both use the custom
  // information popup. The rows point at strings the map owns, so nothing is copied.
  const std::pair<CloudErrorPopupKind, const std::string*> rows[] = {
      {CloudErrorPopupKind::Info, &map.CustomInfoPopupType()},
      {CloudErrorPopupKind::Unknown, &map.UnknownErrorPopupType()},
      {CloudErrorPopupKind::NoInternet, &map.NoInternetPopupType()},
      {CloudErrorPopupKind::MultipleDevices, &map.MultipleLoginsPopupType()},
      {CloudErrorPopupKind::VersionUnsupported, &map.VersionUnsupportedPopupType()},
      {CloudErrorPopupKind::PlayerDataLoadFailed, &map.CustomInfoPopupType()},
      {CloudErrorPopupKind::MaintenanceBreak, &map.ServerMaintenance()},
  };
  for (const auto& [kind, type] : rows) {
    SCOPED_TRACE(*type);
    int ok = 0;
    // The false before the last argument takes the close button away, so OK is the only way out. A
    // showing that passes true has the button.
    popups_->ShowCloudErrorInfoPopup(
        kind, "Try again", "Retry", [&] { ++ok; }, nullptr, false, true);
    CustomInfoPopup* popup = Info(*type);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isShown);
    EXPECT_EQ(popup->descriptionField->text, "Try again");
    EXPECT_EQ(popup->okButtonTextField->text, "Retry");
    EXPECT_FALSE(popup->closeButton->GetObject().ActiveSelf());
    PopupStage::Press(popup->okButton);
    // The second press comes while the popup is still hiding and must not run the action again.
    PopupStage::Press(popup->okButton);
    EXPECT_EQ(ok, 1) << "the OK action runs once";
    EXPECT_FALSE(popup->isShown);
    // Two rows use the same popup, so each hide is allowed to end before the next row begins.
    PopupStage::Settle();
  }
}

TEST_F(CloudErrorPopupTest, WithoutTextsOrActionThePopupKeepsItsOwnAndOkCloses) {
  int ok = 0;
  // Fills the popup with texts and an action that the plain showing below could wrongly take over.
  popups_->ShowCloudErrorInfoPopup(
      CloudErrorPopupKind::Unknown, "x", "Retry", [&] { ++ok; }, nullptr, false, true);
  CustomInfoPopup* popup = Info(stage_.Map().UnknownErrorPopupType());
  // Hides the popup without a press, so the action of this showing is still unused when the next
  // one starts.
  popups_->HideAllPopups(true, true);
  PopupStage::Settle();
  // A later plain showing must not run the earlier showing's action.
  popups_->ShowCloudErrorInfoPopup(CloudErrorPopupKind::Unknown, std::nullopt, "", nullptr, nullptr, true,
                                   true);
  // A missing description and an empty button text leave the fields alone, so they still hold what
  // the earlier showing wrote.
  EXPECT_EQ(popup->descriptionField->text, "x");
  EXPECT_EQ(popup->okButtonTextField->text, "Retry");
  EXPECT_TRUE(popup->closeButton->GetObject().ActiveSelf());
  // With no action given, OK only closes the popup, and the counter stays at 0.
  PopupStage::Press(popup->okButton);
  EXPECT_EQ(ok, 0);
  EXPECT_FALSE(popup->isShown);
}

TEST_F(CloudErrorPopupTest, TheQueryAsksRetryOrGuest) {
  // Separate counters show which of the two answers ran and that the other did not.
  int retried = 0, guest = 0;
  popups_->ShowCloudErrorQueryPopup(
      "ERROR: Failed to load your data.", "Retry", [&] { ++retried; }, nullptr, false, true, [&] { ++guest; },
      true, "Continue as guest");
  auto* query = dynamic_cast<QueryPopup*>(stage_.creator->GetPopupWithType(stage_.Map().CustomQuery()));
  ASSERT_TRUE(query);
  EXPECT_EQ(query->descriptionField->text, "ERROR: Failed to load your data.");
  EXPECT_EQ(query->noButtonTextField->text, "Continue as guest");
  EXPECT_FALSE(query->closeButton->GetObject().ActiveSelf());
  // The no button carries the guest choice, while the retry belongs to the other button.
  PopupStage::Press(query->noButton);
  EXPECT_EQ(guest, 1);
  EXPECT_EQ(retried, 0);
  EXPECT_FALSE(query->isShown);
}

TEST_F(CloudErrorPopupTest, TheCredentialsPopupRunsTheChosenActionOnce) {
  int retried = 0, guest = 0;
  popups_->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
  EXPECT_TRUE(login_->isShown);
  PopupStage::Press(login_->logIn->continueAsGuest);
  // Pressed while the popup is already on its way out, so the retry must not follow the guest
  // choice.
  PopupStage::Press(login_->logIn->loginButton);
  EXPECT_EQ(guest, 1);
  EXPECT_EQ(retried, 0) << "leaving once ends both choices";
  EXPECT_FALSE(login_->isShown);
  PopupStage::Settle();

  // Signing in stores the corrected login before the retry runs.
  popups_->ShowCloudErrorCredentialsPopup(
      [&] {
        ++retried;
        // Checked inside the retry, because a check after the press could not tell whether the
        // login was stored before the retry or after it.
        EXPECT_EQ(orvane::cloud::StoredLogin::GetEmailUsername(), "anna@example.com");
      },
      [&] { ++guest; });
  login_->logIn->emailInput->SetText("anna@example.com");
  login_->logIn->passwordInput->SetText("secret-2");
  PopupStage::Press(login_->logIn->loginButton);
  EXPECT_EQ(retried, 1);
  EXPECT_EQ(orvane::cloud::StoredLogin::GetEmailPassword(), "secret-2");
  // The password has reached the stored login by now, so clearing the field loses nothing.
  EXPECT_EQ(login_->logIn->passwordInput->GetText(), "") << "a hidden popup keeps no password";
  PopupStage::Settle();

  // As the message of a credentials error it has no choices of its own: signing in only closes it.
  popups_->ShowCloudErrorInfoPopup(CloudErrorPopupKind::CredentialsError, std::nullopt, "", nullptr, nullptr,
                                   true, true);
  EXPECT_TRUE(login_->isShown);
  // The earlier retry and guest actions must be forgotten by now. The sum stays at 2, one from
  // each of the showings above.
  PopupStage::Press(login_->logIn->loginButton);
  EXPECT_FALSE(login_->isShown);
  EXPECT_EQ(retried + guest, 2);
  PopupStage::Settle();
  // Both actions may be null, and the popup can also be taken away from outside without a choice.
  popups_->ShowCloudErrorCredentialsPopup(nullptr, nullptr);
  popups_->HideLoginErrorPopup();
  EXPECT_FALSE(login_->isShown);
}

TEST_F(CloudErrorPopupTest, ALoginPopupWithoutSignInPanelStillOffersRetryAndGuest) {
  // A world whose "loginError" popup is a plain information popup.
  login_->popupType = "loginErrorPanel";
  // The login popup was given another type first, so looking up the login error type now finds
  // this plain one.
  CustomInfoPopup* plain = stage_.AddInfo(stage_.Map().LoginError());
  int retried = 0, guest = 0;
  popups_->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
  EXPECT_TRUE(plain->isShown);
  EXPECT_EQ(plain->okButtonTextField->text, "Retry");
  // Without a sign-in panel, OK stands for the retry and the close button for going on as a guest.
  PopupStage::Press(plain->okButton);
  EXPECT_EQ(retried, 1);
  PopupStage::Settle();
  popups_->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
  // The retry count stays at 1: closing runs the guest action of this showing and nothing of the
  // one before.
  PopupStage::Press(plain->closeButton);
  EXPECT_EQ(guest, 1);
  EXPECT_EQ(retried, 1);
}

// Works on the shipped popup creator template in a world of its own, without the stage, so it also
// covers the references stored in the template.
TEST(CloudErrorPopupTemplates, TheShippedLoginPopupSignsInOrGoesOnAsAGuest) {
  engine::World world;
  engine::World::Scope scope(world);
  ASSERT_TRUE(engine::InstantiateTemplate("UI/PopupCreator"));
  world.Step(1.0f / 60.0f);
  auto* controller = engine::Object::Create("CloudErrorPopups")->AddComponent<CloudErrorPopupController>();
  int retried = 0, guest = 0;
  controller->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
  PopupCreator* creator = PopupCreator::Instance();
  auto* login = dynamic_cast<LoginErrorPopup*>(creator->GetPopupWithType(creator->PopupMap().LoginError()));
  ASSERT_TRUE(login);
  // The panels are checked before Get is used on one of them, so a missing reference fails here
  // and not as a null access further down.
  ASSERT_TRUE(login->logIn && login->forgottenPassword && login->forgottenPasswordSend && login->success);
  SignInOnErrorPanelController* signIn = login->logIn.Get();
  ASSERT_TRUE(signIn->emailInput && signIn->passwordInput && signIn->loginButton && signIn->continueAsGuest);
  EXPECT_TRUE(login->isShown);
  EXPECT_EQ(signIn->passwordInput->contentType, engine::ui::InputContentType::Password);
  signIn->continueAsGuest->Press();
  EXPECT_EQ(guest, 1);
  EXPECT_FALSE(login->isShown);
  // Forty frames are about 0.67 s, which lets the hide end before the popup is shown again.
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 60.0f);
  controller->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
  // The test types nothing into the two fields, and the retry runs all the same.
  signIn->loginButton->Press();
  EXPECT_EQ(retried, 1);
  EXPECT_EQ(guest, 1);
}

// The flow's part, as the game flow does it: load the scene, then report.
struct LoadingFlow : IErrorSceneFlow {
  // A copy, because the result is passed by pointer and is needed again only when the scene has
  // loaded, after the call has returned.
  std::optional<CloudResult> pending;
  Source source = Source::Start;
  int menus = 0;
  void LoadErrorHandlingScene(Source s, const CloudResult* result) override {
    GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
    // An error that arrives during the load or in the scene is dropped here, so the source and
    // result of the first one stay as they are.
    if (handler->isLoadingErrorHandlingScene || handler->IsInErrorHandlingScene()) return;
    source = s;
    pending = result ? std::optional<CloudResult>(*result) : std::nullopt;
    // Set before the load is requested, so a further error in the meantime is already turned away
    // by the check above.
    handler->isLoadingErrorHandlingScene = true;
    engine::Scenes::Current().Load("ErrorHandling");
  }
  void LoadMenuScene() override { ++menus; }
};

// Counts the two calls the test checks and ignores the others, so a retry shows up as a number
// without a connection being made.
struct CountingRetries : orvane::cloud::ICloudErrorRetries {
  int starts = 0, cancels = 0;
  void ConnectOnAppStart() override { ++starts; }
  void ConnectOnAppResume() override {}
  void ForceSave(bool) override {}
  void CancelSave(bool) override { ++cancels; }
  void TempDisableCloudConfig() override {}
  void RemoveStoredAuthenticationCredentials() override {}
};

TEST_F(CloudErrorPopupTest, AStartErrorShowsItsPopupInTheErrorHandlingSceneAndRetryWorks) {
  LoadingFlow flow;
  CountingRetries retries;
  // Wrapper and handler sit on one object, so keeping that object across scene loads keeps both.
  engine::Object* cloudLayer = engine::Object::Create("CloudLayer");
  auto* wrapper = cloudLayer->AddComponent<orvane::cloud::CloudDataWrapper>();
  auto* handler = cloudLayer->AddComponent<GralCloudErrorHandler>();
  IErrorSceneFlow::Install(&flow);
  orvane::cloud::ICloudErrorRetries::Install(&retries);
  wrapper->GetObject().KeepAcrossSceneLoads();
  engine::Scenes& scenes = engine::Scenes::Current();
  // The second half of the flow: once the scene is there, the handler gets the kept source and
  // result, or null if the error came without a result.
  scenes.SceneLoaded().Add([&](engine::Scene scene, engine::LoadMode) {
    if (scene.Name() == "ErrorHandling")
      handler->onErrorHandlingSceneLoaded(flow.source, flow.pending ? &*flow.pending : nullptr);
  });

  // The error is raised by hand on the wrapper's actions, so no backend takes part in this test.
  wrapper->Actions().OnStartError.Invoke(CloudResult(Type::MultipleLogins, "", 40356));
  EXPECT_TRUE(handler->isLoadingErrorHandlingScene);
  // The load is only requested up to here. The scene is in place after this step, and the loaded
  // callback has run.
  world_.Step(0.02f);
  ASSERT_TRUE(scenes.FindByName("ErrorHandling").IsValid());
  EXPECT_TRUE(handler->IsInErrorHandlingScene());
  EXPECT_EQ(GralCloudErrorHandler::Instance(), handler) << "the handler outlives the scene load";
  EXPECT_EQ(retries.cancels, 1);
  // The fixture made a controller too, so the scene of the one now serving is checked to tell the
  // two apart.
  auto* serving = dynamic_cast<CloudErrorPopupController*>(ICloudErrorPopups::Current());
  ASSERT_TRUE(serving);
  EXPECT_EQ(scenes.SceneOf(serving->GetObject()).Name(), "ErrorHandling")
      << "the scene brings its popup controller";
  CustomInfoPopup* popup = Info(stage_.Map().MultipleLoginsPopupType());
  EXPECT_TRUE(popup->isShown);
  EXPECT_EQ(popup->descriptionField->text, "Please log out on other \ndevices and try again.");

  PopupStage::Press(popup->okButton);
  // The press reaches the installed retries, and the loading popup stays up until the start is
  // answered.
  EXPECT_EQ(retries.starts, 1);
  EXPECT_TRUE(stage_.creator->GetPopupWithType(stage_.Map().SimpleLoading())->isShown);
  // Stands in for the answer to the retry. It takes the handler out of the error scene and loads
  // the menu once.
  wrapper->Actions().OnStartSuccess.Invoke();
  EXPECT_EQ(flow.menus, 1);
  EXPECT_FALSE(handler->IsInErrorHandlingScene());
  // Both installed pointers refer to locals of this test, so they are taken back before those
  // locals end.
  IErrorSceneFlow::Install(nullptr);
  orvane::cloud::ICloudErrorRetries::Install(nullptr);
}

// The shipped cloud layer on the real backend program, the popups and the
// error-handling scene: a save that fails because the backend died shows its
// popup there, and "Retry" once the backend is back saves and loads the menu.
class CloudErrorEndToEnd : public orvane::cloud::test::ClientFixture {
 protected:
  CloudErrorEndToEnd() {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // database.
    dir_ = std::filesystem::temp_directory_path() / ("cloud-errors-e2e-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    stage_.AddLoading();
    stage_.AddInfo(stage_.Map().NoInternetPopupType());
    stage_.AddInfo(stage_.Map().UnknownErrorPopupType());
  }
  ~CloudErrorEndToEnd() override {
    // The installed flow is a member of this fixture, so it is taken back before the member is
    // destroyed.
    IErrorSceneFlow::Install(nullptr);
    backend_.Kill(SIGTERM);
    // Comes after the backend has been told to end, since its database lies in this directory.
    std::filesystem::remove_all(dir_);
  }
  CustomInfoPopup* Info(const std::string& type) {
    return dynamic_cast<CustomInfoPopup*>(stage_.creator->GetPopupWithType(type));
  }
  template <class Done>
  bool FramesUntil(Done done) {
    // Gives up after 3000 frames. The short sleeps add at least 0.9 s of real time, which the
    // backend needs because it answers from a process of its own. The condition is asked once more
    // for the return value, so it must be repeatable.
    for (int i = 0; i < 3000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  std::filesystem::path dir_;
  orvane::cloud::test::BackendProcess backend_;
  PopupStage stage_;
  LoadingFlow flow_;
};

TEST_F(CloudErrorEndToEnd, ASaveLostWithTheBackendIsRetriedFromTheErrorSceneOnceItIsBack) {
  // Both starts of the backend use this path, so the second one finds the data of the first.
  const std::string db = (dir_ / "backend.sqlite").string();
  // Port 0 leaves the choice of a port to the start. The one actually used is read back below.
  ASSERT_TRUE(backend_.Start(db, 0));
  SetSwitches(true, true, true, true);
  Restart(backend_.Url());
  ASSERT_TRUE(Start().Succeeded());
  // As the first scene keeps it; the test's Start() dropped the handler's subscriptions, so it attaches
  // again.
  layer_->KeepAcrossSceneLoads();
  auto* handler = layer_->GetComponent<GralCloudErrorHandler>();
  ASSERT_TRUE(handler);
  handler->SetEnabled(false);
  handler->SetEnabled(true);
  IErrorSceneFlow::Install(&flow_);
  engine::Scenes::Current().SceneLoaded().Add([&](engine::Scene scene, engine::LoadMode) {
    if (scene.Name() == "ErrorHandling")
      handler->onErrorHandlingSceneLoaded(flow_.source, flow_.pending ? &*flow_.pending : nullptr);
  });

  // Read while the backend still runs, because the second start must use the address the client
  // already knows.
  const int port = backend_.Port();
  // The value changes just before the save that will fail, so it can reach the backend only
  // through the retry.
  Marker() = 31;
  // SIGKILL cannot be handled, so the backend gets no chance to finish or answer anything.
  backend_.Kill(SIGKILL);
  int saved = 0;
  // Counts successful saves over the whole test: 0 after the failure, 1 after the retry.
  Wrapper().Actions().OnForceSaveSuccess.Add([&] { ++saved; });
  Wrapper().ForceSave(true);
  CustomInfoPopup* noInternet = Info(stage_.Map().NoInternetPopupType());
  // The failure shows itself only after some frames, so the test waits for the popup rather than
  // for a fixed time.
  ASSERT_TRUE(FramesUntil([&] { return noInternet->isShown; }));
  EXPECT_TRUE(handler->IsInErrorHandlingScene());
  EXPECT_EQ(flow_.source, Source::Save);
  EXPECT_EQ(noInternet->okButtonTextField->text, "Retry");
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(flow_.menus, 0);

  ASSERT_TRUE(backend_.Start(db, port));
  // One press does the whole way back: it saves again, leaves the error scene and loads the menu.
  PopupStage::Press(noInternet->okButton);
  ASSERT_TRUE(FramesUntil([&] { return flow_.menus > 0; }));
  EXPECT_EQ(flow_.menus, 1);
  EXPECT_EQ(saved, 1);
  EXPECT_FALSE(handler->IsInErrorHandlingScene());
  // Read from the backend's own save, so it proves that the data arrived and not only that success
  // was reported.
  EXPECT_EQ(MarkerOf(BackendSave()), 31);
}

}  // namespace
}  // namespace popuptest
