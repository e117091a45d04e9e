// The moves between the top-level scenes: the returns from gameplay by quit
// reason, the refused loads while error handling is under way, and the
// loading screen the flow reaches.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/ui/Button.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/flow/ILoadingScreen.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"

namespace orvane::gralmok {
namespace {

// What the flow asked of the popups, in order.
struct FakePopups final : network::INetworkErrorPopups {
  // Each popup request becomes one short string, so a test can compare both the kind of request
  // and its order.
  std::vector<std::string> calls;
  Action lastConfirm;
  void HideAllPopups(bool alsoLoading, bool alsoShop) override {
    // The flags are joined without a separator: both set gives "hideAll(loadingshop)", neither
    // gives "hideAll()".
    calls.push_back(std::string("hideAll(") + (alsoLoading ? "loading" : "") + (alsoShop ? "shop" : "") +
                    ")");
  }
  void ShowSimpleLoading() override { calls.push_back("showLoading"); }
  void HideSimpleLoading() override { calls.push_back("hideLoading"); }
  void ShowNetworkErrorInfoPopup(network::RoomErrorKind, std::optional<std::string_view>, Action,
                                 Action) override {
    calls.push_back("info");
  }
  void ShowNetworkErrorQueryPopup(network::RoomErrorKind kind, std::optional<std::string_view> message,
                                  Action onConfirm, Action, Action) override {
    // The kind is written as its number and an absent message as nothing, so kind 0 without a
    // message reads "query(0,)".
    calls.push_back("query(" + std::to_string(static_cast<int>(kind)) + "," +
                    std::string(message.value_or("")) + ")");
    lastConfirm = std::move(onConfirm);
  }
};
// Points at the fixture's own popups_. SetUp sets it and TearDown clears it, so between tests the
// provider returns null and not the address of a destroyed fixture.
FakePopups* gPopups = nullptr;
// The provider is registered during static initialisation, before a fixture exists. The lambda
// therefore reads gPopups when it is called instead of capturing an object.
[[maybe_unused]] const bool kPopupsProvided = common::Seam<network::INetworkErrorPopups>::Provide(
    []() -> network::INetworkErrorPopups* { return gPopups; });

// It must be a component as well as an ILoadingScreen: the flow finds it among the open objects
// unless one is handed over.
class FakeLoadingScreen : public engine::Component, public ILoadingScreen {
 public:
  void ShowLoadingScreen(bool text) override { shown.push_back(text); }
  void ShowLoadingScreenTransparent(float a) override { alpha = a; }
  void ShowLoading() override {}
  void HideLoadingText() override { ++textHidden; }
  void HideLoadingScreen() override { ++hidden; }
  std::vector<bool> shown;
  float alpha = 0.0f;
  int hidden = 0;
  int textHidden = 0;
};

class GlobalFlowControllerTest : public ::testing::Test {
 protected:
  // The tests load scenes and then go on using flow_ and screen_, so their objects, and those of
  // the two other singletons, are marked to outlive a scene change.
  void SetUp() override {
    gPopups = &popups_;
    flow_ = GlobalFlowController::Instance();
    flow_->GetObject().KeepAcrossSceneLoads();
    // Any two scenes of the build stand for customisation and error handling.
    flow_->customizationScene = "Empty";
    // With this setting a loaded "Menu" means the error scene in tests that go through error
    // handling. A test that needs the real menu apart from it has to choose other names.
    flow_->errorHandling = "Menu";
    screen_ = engine::Object::Create("Cover")->AddComponent<FakeLoadingScreen>();
    screen_->GetObject().KeepAcrossSceneLoads();
    GameplayStatusManager::Instance()->GetObject().KeepAcrossSceneLoads();
    GralCloudErrorHandler::Instance()->GetObject().KeepAcrossSceneLoads();
  }
  void TearDown() override { gPopups = nullptr; }

  // Scene loads finish while the world steps, not inside the call that asks for them. Three steps
  // are enough here for a load and the reactions to it.
  void Frames(int n = 3) {
    for (int i = 0; i < n; ++i) world_.Step(1.0f / 60.0f);
  }
  bool Loaded(const char* name) { return engine::Scenes::Of(world_).FindByName(name).IsLoaded(); }
  // A game in progress: Active with one entry in the history.
  GameHistoryEntry* StartGame() {
    GameplayStatusManager* status = GameplayStatusManager::Instance();
    status->SetLoading();
    status->SetActive();
    PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
    if (!save) return nullptr;
    // Two games are entered, started at 1000 ms and 5000 ms, and the later one is returned. A
    // reason written into the earlier game would therefore be noticed. The pointer leads into the
    // container and ends with the next StartGame, which clears it.
    auto& games = save->LatestGamesHistory().LatestGames;
    games.clear();
    games.emplace_back();
    games.back().TimeStarted.SetMillisecondsSince1970(1000);
    games.emplace_back();
    games.back().TimeStarted.SetMillisecondsSince1970(5000);
    return &games.back();
  }

  // Members are destroyed in reverse order, so the scope declared after the world ends before the
  // world does.
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  FakePopups popups_;
  GlobalFlowController* flow_ = nullptr;
  FakeLoadingScreen* screen_ = nullptr;
};

TEST_F(GlobalFlowControllerTest, LeavingGameplayReturnsToCustomisationByReason) {
  struct Case {
    QuitReason reason;
    const char* hidden;  // the popups hidden before the load
    bool rejoinOffered;
  };
  // The purchase row expects the shop to stay open, hence "hideAll()" without a flag. The network
  // and focus rows end a game the player did not choose to leave, and these get the rejoin query.
  const Case cases[] = {
      {QuitReason::QuitButton, "hideAll(shop)", false},
      {QuitReason::IAP, "hideAll()", false},
      {QuitReason::NetworkError, "hideAll(shop)", true},
      {QuitReason::FocusLost, "hideAll(shop)", true},
  };
  // The rounds share one world, and "Empty" may still be loaded from the round before. Counting
  // load events shows that this round really loaded it again.
  int customisationLoads = 0;
  engine::Scenes::Of(world_).SceneLoaded().Add([&](engine::Scene s, engine::LoadMode) {
    if (s.Name() == "Empty") ++customisationLoads;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reason));
    const int loadsBefore = customisationLoads;
    popups_.calls.clear();
    screen_->shown.clear();
    GameHistoryEntry* latest = StartGame();
    ASSERT_NE(latest, nullptr);
    std::vector<QuitReason> raised;
    flow_->customisationLoaded.Add([&](QuitReason r) { raised.push_back(r); });
    int finished = 0;
    // The messenger is static and the lambda refers to a local of this round, so the id is kept to
    // remove the listener before that local is gone.
    const auto finishedListener =
        common::Messenger<QuitReason>::AddListener("flowEvent_gameplayFinished", [&](QuitReason) {
          ++finished;
        }).id;

    // The reason, the status, the broadcast, the popups and the cover are all checked before a
    // frame runs, so they must change within this call. Only the scene load is left for Frames.
    flow_->HandleLeaveGameplay(c.reason);
    EXPECT_EQ(flow_->LastReasonQuit(), c.reason);
    EXPECT_EQ(latest->ReasonQuit, c.reason) << "the latest game of the history";
    EXPECT_EQ(GameplayStatusManager::Instance()->CurrentStatus(), GameplayStatus::Unloading);
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(popups_.calls.empty());
    // Only the first call is compared, because the hiding has to come before anything else the
    // flow shows.
    EXPECT_EQ(popups_.calls.front(), c.hidden);
    EXPECT_EQ(screen_->shown, std::vector<bool>{true}) << "the loading screen with its text";

    Frames();
    EXPECT_EQ(customisationLoads, loadsBefore + 1);
    // Unloading lasts until the customisation scene has arrived, which then ends it as Inactive.
    EXPECT_EQ(GameplayStatusManager::Instance()->CurrentStatus(), GameplayStatus::Inactive);
    EXPECT_EQ(raised, std::vector<QuitReason>{c.reason});
    // The rejoin query has to be the last popup call. The rows without a rejoin may end on another
    // call, which the failure message prints.
    const bool offered = popups_.calls.back() == "query(0,)";
    EXPECT_EQ(offered, c.rejoinOffered) << popups_.calls.back();
    // Both waits are used up by the arrival. If one stayed set, a later load would be taken for
    // another return from a game.
    EXPECT_FALSE(flow_->WaitsForCustomisationAfterGame());
    EXPECT_FALSE(flow_->WaitsForCustomisationAfterDisconnect());
    // The handler refers to this round's local vector, so it has to go before the round ends.
    flow_->customisationLoaded.Clear();
    common::Messenger<QuitReason>::RemoveListener("flowEvent_gameplayFinished", finishedListener);
  }
}

TEST_F(GlobalFlowControllerTest, ACloudErrorGoesToErrorHandlingWithTheRoomsError) {
  GameHistoryEntry* latest = StartGame();
  const cloud::CloudResult error(cloud::CloudResult::CloudResultType::InternetConnection, "save failed", 0);
  flow_->HandleLeaveGameplay(QuitReason::CloudError, &error);
  // The flag is set at once, while the scene itself arrives during the frames below.
  EXPECT_TRUE(GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene);
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->ReasonQuit, QuitReason::CloudError);
  // A quit with CloudError is logged under the source Save, followed by the text of the result.
  EXPECT_TRUE(log_.Contains("GlobalFlowController.LoadErrorHandlingScene: sourceSaveError:"));
  EXPECT_TRUE(log_.Contains("save failed"));
  EXPECT_FALSE(flow_->WaitsForCustomisationAfterGame()) << "no customisation load";
  Frames();
  EXPECT_TRUE(Loaded("Menu"));
  EXPECT_FALSE(Loaded("Empty"));
  EXPECT_FALSE(flow_->WaitsForErrorHandling());
  EXPECT_TRUE(log_.Contains("InitializeErrorHandling"));
}

TEST_F(GlobalFlowControllerTest, WithoutAHistoryEntryTheReasonIsStillKept) {
  // Whether there is no holder or just an emptied list, the flow finds no entry to write to and
  // must still remember the reason itself.
  if (PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder())
    save->LatestGamesHistory().LatestGames.clear();
  EXPECT_EQ(flow_->LastReasonQuit(), QuitReason::Pause) << "before the first game ends";
  flow_->HandleLeaveGameplay(QuitReason::QuitButton);
  EXPECT_EQ(flow_->LastReasonQuit(), QuitReason::QuitButton);
}

TEST_F(GlobalFlowControllerTest, LoadsAreRefusedWhileErrorHandlingIsUnderWay) {
  GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
  // The flag is set by hand without loading a scene: the handler's state alone makes the flow
  // refuse.
  handler->SetIsInErrorHandlingScene(true);
  // NetworkError is a reason that brings a rejoin query, so a refused load could leave either of
  // the two waits behind.
  flow_->HandleLeaveGameplay(QuitReason::NetworkError);
  EXPECT_FALSE(flow_->WaitsForCustomisationAfterGame());
  EXPECT_FALSE(flow_->WaitsForCustomisationAfterDisconnect())
      << "a refused load leaves no rejoin query behind for a later scene";
  flow_->LoadCustomizationScene(false);
  EXPECT_FALSE(flow_->WaitsForQuietCustomization());
  Frames();
  EXPECT_FALSE(Loaded("Empty"));

  // Once error handling is over, a later customisation load shows no stale query.
  handler->SetIsInErrorHandlingScene(false);
  // Calls from the refused part are dropped, so the check at the end sees just the later load.
  popups_.calls.clear();
  flow_->LoadCustomizationScene(true);
  Frames();
  EXPECT_TRUE(Loaded("Empty"));
  for (const std::string& call : popups_.calls) EXPECT_EQ(call.find("query"), std::string::npos) << call;
}

TEST_F(GlobalFlowControllerTest, ASecondErrorRequestIsIgnored) {
  // The null result is logged as "null", giving "sourceResumeError:null". The second request names
  // another source and carries a result, so the log would show it if it got through.
  flow_->LoadErrorHandlingScene(cloud::CloudErrorSource::Resume, nullptr);
  const cloud::CloudResult later("second", 500);
  flow_->LoadErrorHandlingScene(cloud::CloudErrorSource::Login, &later);
  EXPECT_TRUE(log_.Contains("GlobalFlowController.LoadErrorHandlingScene: sourceResumeError:null"));
  EXPECT_FALSE(log_.Contains("sourceLogin"));
  // The cover was put up once, so the ignored request did not touch the screen either.
  EXPECT_EQ(screen_->shown.size(), 1u);
}

TEST_F(GlobalFlowControllerTest, AMenuLoadWhileTheErrorSceneIsStillLoadingSupersedesIt) {
  // The error scene moves to "Empty", so that a loaded "Menu" can only be the real menu here.
  flow_->errorHandling = "Empty";
  flow_->customizationScene = "Start";
  flow_->LoadErrorHandlingScene(cloud::CloudErrorSource::Start, nullptr);
  // No frame has run since the request above, so the error scene is still pending when the menu
  // load replaces it.
  flow_->LoadMenuScene();  // a retry's success within the same frame
  Frames();
  EXPECT_TRUE(Loaded("Menu"));
  // Both handler flags have to fall with the superseded load. If one stayed set, the flow would
  // refuse the customisation load at the end.
  EXPECT_FALSE(GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene);
  EXPECT_FALSE(GralCloudErrorHandler::Instance()->IsInErrorHandlingScene());
  EXPECT_FALSE(flow_->WaitsForErrorHandling());
  flow_->LoadCustomizationScene(false);
  EXPECT_TRUE(flow_->WaitsForQuietCustomization()) << "the way on from the menu is open";
}

TEST_F(GlobalFlowControllerTest, PauseLoadsNothingAndLeavesNothingWaiting) {
  // This is the overload that takes a quit reason; the call further down with false is the quiet
  // one.
  flow_->LoadCustomizationScene(QuitReason::Pause);
  EXPECT_FALSE(flow_->WaitsForCustomisationAfterGame());
  Frames();
  EXPECT_FALSE(Loaded("Empty"));
  // A later quiet load from the menu raises no stale return-from-game notification.
  int raised = 0;
  flow_->customisationLoaded.Add([&](QuitReason) { ++raised; });
  flow_->LoadCustomizationScene(false);
  // The waiting popup appears within the call and is the only popup request. Its hiding follows
  // once the scene is there.
  EXPECT_EQ(popups_.calls, std::vector<std::string>{"showLoading"});
  Frames();
  EXPECT_TRUE(Loaded("Empty"));
  EXPECT_EQ(popups_.calls.back(), "hideLoading");
  EXPECT_EQ(raised, 0);
}

TEST_F(GlobalFlowControllerTest, TheLoadingScreenIsReachedThroughTheFlowAndTheBus) {
  // The bus messages act on the screen during the broadcast, so no frame is stepped in this test.
  common::Messenger<bool>::Broadcast("flowEvent_showLoadingScreen", false);
  common::Messenger<>::Broadcast("flowEvent_hideLoadingScreen");
  flow_->ShowLoadingTransparent();
  flow_->HideLoading();
  EXPECT_EQ(screen_->shown, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(screen_->alpha, 0.99f);
  // Between them, the bus message and the direct call hide the screen once and its text once.
  EXPECT_EQ(screen_->hidden, 1);
  EXPECT_EQ(screen_->textHidden, 1);
  EXPECT_EQ(flow_->LoadingScreen(), screen_) << "found among the open objects";

  auto* other = engine::Object::Create("Other")->AddComponent<FakeLoadingScreen>();
  flow_->SetLoadingScreen(screen_);
  flow_->SetLoadingScreen(other);
  EXPECT_EQ(flow_->LoadingScreen(), screen_) << "a second hand-over is ignored";

  // Both screens have to go. With one left, the flow could still find it and would have nothing to
  // report.
  engine::DestroyImmediate(&screen_->GetObject());
  engine::DestroyImmediate(&other->GetObject());
  flow_->HideSplashScreen();
  flow_->HideSplashScreen();
  EXPECT_EQ(log_.Count(logging::Level::Error, "No loading screen"), 1u) << "logged once";
}

TEST_F(GlobalFlowControllerTest, TheMenuClearsPopupsLiftsTheCoverAndGoesOnToCustomisation) {
  flow_->LoadMenuScene();
  EXPECT_EQ(screen_->shown, std::vector<bool>{true});
  Frames();
  ASSERT_TRUE(Loaded("Menu"));
  // The menu hides the loading popup as well as the shop, in a single call, where leaving a game
  // spares the loading popup.
  EXPECT_EQ(popups_.calls, std::vector<std::string>{"hideAll(loadingshop)"})
      << "the shop and the waiting popup too";
  EXPECT_EQ(screen_->hidden, 1);
  engine::Object* play = engine::FindObject("Menu/PlayButton");
  ASSERT_NE(play, nullptr);
  // The button takes the quiet way to customisation: the waiting popup shows at once and hides
  // after the load.
  play->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(popups_.calls.back(), "showLoading");
  Frames();
  EXPECT_TRUE(Loaded("Empty"));
  EXPECT_EQ(popups_.calls.back(), "hideLoading");
}

}  // namespace
}  // namespace orvane::gralmok
