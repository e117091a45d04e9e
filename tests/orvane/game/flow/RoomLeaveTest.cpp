// Leaving a room (which reason wins, where a save error goes) and coming
// back from a pause of the application (the connection check and its window).
#include <gtest/gtest.h>

#include "log/CaptureSink.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/ResumeCloudConnectionController.hpp"
#include "orvane/game/flow/RoomController.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "tests/orvane/game/flow/CloudErrorFixture.hpp"
#include "tests/orvane/game/progression/FakeCloud.hpp"

namespace orvane::gralmok::test {
namespace {

using Calls = std::vector<std::string>;

// A game in progress with the flow, the cloud error handler and a recorded
// backend; customisation and error handling both stand for an empty scene.
class FlowFixture : public CloudErrorFixture {
 protected:
  FlowFixture() {
    IPurchaseCloud::Install(&cloud_);
    flow_ = GlobalFlowController::Instance();
    flow_->customizationScene = "Empty";
    flow_->errorHandling = "Empty";
    // The status is taken through Loading to Active, so each test starts in the middle of a game
    // and a leave shows as the change to Unloading.
    GameplayStatusManager::Instance()->SetLoading();
    GameplayStatusManager::Instance()->SetActive();
  }
  // The installed pointer refers to the member cloud_. This body runs before the members are
  // destroyed, so the pointer is cleared while cloud_ still exists.
  ~FlowFixture() override { IPurchaseCloud::Install(nullptr); }

  RoomController* Room() { return engine::Object::Create("RoomController")->AddComponent<RoomController>(); }
  // What the networking layer reports once the room is left.
  static void RoomLeft() { network::NetworkCallbacks::Instance()->LeftRoom.Invoke(); }
  // A purchase found pending at start keeps the purchase flow busy.
  static void StartPurchase() {
    // The cache entry must exist before ProcessPendingPurchase looks for it. A failed ASSERT
    // returns from this helper only, not from the calling test.
    common::IAPPrefsSaveCacheManager::SavePurchaseToSaveCache("gems_small", "transaction-1");
    GralIAPMediator::Instance()->ProcessPendingPurchase();
    ASSERT_TRUE(GralIAPMediator::Instance()->IsIAPProcessing());
  }

  FakeCloud cloud_;
  GlobalFlowController* flow_ = nullptr;
  logging::Capture log_;
};

TEST(RoomController, TheFirstMatchingReasonWins) {
  using L = network::LeaveRoomReason;
  struct Case {
    bool purchase, cloudError;
    L leave;
    QuitReason expected;
  };
  // A purchase beats a cloud error, which beats the network's own leave reason. With a cloud error
  // even an Intentional leave, which alone means the quit button, gives CloudError.
  const Case cases[] = {
      {true, true, L::Error, QuitReason::IAP},
      {false, true, L::Error, QuitReason::CloudError},
      {false, true, L::Intentional, QuitReason::CloudError},
      {false, false, L::Error, QuitReason::NetworkError},
      {false, false, L::FocusLost, QuitReason::FocusLost},
      {false, false, L::Intentional, QuitReason::QuitButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    EXPECT_EQ(RoomController::ReasonFor(c.purchase, c.cloudError, c.leave), c.expected);
  }
}

class RoomLeaveTest : public FlowFixture {};

TEST_F(RoomLeaveTest, SaveErrorsLeaveTheRoomFirstAndTheFirstOneReachesErrorHandling) {
  RoomController* room = Room();
  const CloudResult first(Type::InternetConnection, "first failure", 90001);
  const CloudResult second(Type::InternetConnection, "second failure", 90002);
  // The controller holds the error and waits. Error handling must not open while the room is still
  // joined, so the flag stays false until RoomLeft.
  Actions().OnSaveError.Invoke(first);
  EXPECT_FALSE(handler_->isLoadingErrorHandlingScene) << "the room is left before error handling";
  Actions().OnSaveError.Invoke(second);
  ASSERT_TRUE(room->PendingCloudError().has_value());
  EXPECT_EQ(room->PendingCloudError()->message, "first failure") << "later errors are not kept";

  // The leave ends the wait: the held error becomes the quit reason, and error handling opens with
  // the first error's text in the log.
  RoomLeft();
  EXPECT_EQ(flow_->LastReasonQuit(), QuitReason::CloudError);
  EXPECT_EQ(GameplayStatusManager::Instance()->CurrentStatus(), GameplayStatus::Unloading);
  EXPECT_TRUE(handler_->isLoadingErrorHandlingScene);
  EXPECT_TRUE(log_.Contains("sourceSaveError:" + first.ToString()));
}

TEST_F(RoomLeaveTest, APurchaseInProgressOutranksASaveError) {
  RoomController* room = Room();
  StartPurchase();
  // The error arrives before the leave, yet the running purchase ranks first, so the error scene
  // stays closed.
  room->OnCloudError(CloudResult(Type::InternetConnection, "lost", 90001));
  RoomLeft();
  EXPECT_EQ(flow_->LastReasonQuit(), QuitReason::IAP);
  EXPECT_FALSE(handler_->isLoadingErrorHandlingScene);
  EXPECT_TRUE(log_.Contains("isIAPActive: true"));
}

TEST_F(RoomLeaveTest, ALeaveByThePlayerIsTheQuitButtonAndADisabledControllerLetsGo) {
  RoomController* room = Room();
  RoomLeft();
  EXPECT_EQ(flow_->LastReasonQuit(), QuitReason::QuitButton);

  room->GetObject().SetActive(false);
  // The first leave ended in Unloading, so the status is brought back to Active by hand. If the
  // disabled controller still listened, the second leave would change it again.
  GameplayStatusManager::Instance()->SetInactive();
  GameplayStatusManager::Instance()->SetLoading();
  GameplayStatusManager::Instance()->SetActive();
  RoomLeft();
  EXPECT_EQ(GameplayStatusManager::Instance()->CurrentStatus(), GameplayStatus::Active)
      << "no longer listening to the room";
  Actions().OnSaveError.Invoke(CloudResult(Type::InternetConnection, "lost", 90001));
  EXPECT_TRUE(handler_->isLoadingErrorHandlingScene) << "the handler opens error handling itself again";
  EXPECT_FALSE(room->PendingCloudError().has_value());
}

class ResumeTest : public FlowFixture {
 protected:
  ResumeTest() {
    resume_ = ResumeCloudConnectionController::Instance();
    // The window is 60 seconds; the pauses of 59, 60 and 61 seconds in the tests lie around it.
    Timing().SetSaveRetryExpirationTime(60.0f);
  }
  // Unpausing triggers the resume, so its effects can be read as soon as Pause returns. Real time
  // goes on while the world is paused, and the pause is timed by it.
  void Pause(double seconds) {
    world_.SetPaused(true);
    StepFor(seconds, 1.0f);
    world_.SetPaused(false);
  }

  ResumeCloudConnectionController* resume_ = nullptr;
};

TEST_F(ResumeTest, AResumeInsideTheWindowChecksTheConnectionAndTheRegularSaveRunsAgain) {
  SetSwitches({false, false, false, false});  // offline: the check answers at once
  StepFor(5.0);
  world_.SetPaused(true);
  EXPECT_TRUE(resume_->IsPaused());
  EXPECT_NEAR(resume_->TimePaused(), world_.GetTime().realtimeSinceStartup, 0.01);
  EXPECT_EQ(cloud_.regularStops, 1);
  // Taking the calls empties the recorder, so the next Take shows only what the resume did.
  recorder_.Take();
  StepFor(59.0, 1.0f);
  world_.SetPaused(false);
  EXPECT_EQ(recorder_.Take(), (Calls{"loading", "hideLoading"}));
  EXPECT_FALSE(resume_->IsPaused());
  EXPECT_FALSE(resume_->CheckRunning()) << "the handlers are detached";
  EXPECT_EQ(cloud_.regularIntervals.size(), 1u) << "saves go on after the pause";
  EXPECT_FALSE(handler_->isLoadingErrorHandlingScene);

  // Outside gameplay no regular save was running, and none is started.
  GameplayStatusManager::Instance()->SetUnloading(QuitReason::QuitButton);
  GameplayStatusManager::Instance()->SetInactive();
  // regularIntervals gains an entry when the regular save starts, so an unchanged size of 1 means
  // no new start.
  Pause(1.0);
  EXPECT_EQ(cloud_.regularIntervals.size(), 1u);
}

TEST_F(ResumeTest, APauseAsLongAsTheWindowGoesToErrorHandlingWithoutACheck) {
  SetSwitches({false, false, false, false});
  // The bound itself counts as too long: 59 seconds still checks, exactly 60 does not. No check
  // ran, so the logged resume error is null.
  Pause(60.0);
  EXPECT_EQ(recorder_.Take(), (Calls{"cancel+"})) << "no check, the flow's own cancel of the save";
  EXPECT_TRUE(handler_->isLoadingErrorHandlingScene);
  EXPECT_TRUE(log_.Contains("sourceResumeError:null"));
  EXPECT_TRUE(cloud_.regularIntervals.empty());
  EXPECT_FALSE(resume_->IsPaused());
}

TEST_F(ResumeTest, AFailedCheckGoesToErrorHandling) {
  SetSwitches({true, true, true, true});  // online without a login: the check fails
  // One second is well inside the window, so it is the failing check and not the length of the
  // pause that leads to error handling. The saves stay stopped.
  Pause(1.0);
  EXPECT_TRUE(log_.Contains("ResumeCloudConnectionController.OnErrorReadTime"));
  EXPECT_TRUE(handler_->isLoadingErrorHandlingScene);
  EXPECT_FALSE(resume_->CheckRunning());
  EXPECT_TRUE(cloud_.regularIntervals.empty());
}

TEST_F(ResumeTest, InTheErrorSceneTheHandlerRetriesInsteadOfLoadingItAgain) {
  SetSwitches({true, true, true, true});
  handler_->SetIsInErrorHandlingScene(true);
  // 61 seconds would normally open the error scene, as the pause of 60 does above, but the handler
  // has been told that it is already there.
  Pause(61.0);
  EXPECT_FALSE(handler_->isLoadingErrorHandlingScene) << "not loaded a second time";
  EXPECT_FALSE(log_.Contains("GlobalFlowController.LoadErrorHandlingScene"));
}

TEST_F(ResumeTest, DuringAPurchaseTheResumeChecksNothing) {
  StartPurchase();
  // The recorder is emptied because starting the purchase may have left calls in it. The 600
  // seconds that follow are ten times the window, yet the running purchase keeps the resume from
  // opening error handling.
  recorder_.Take();
  Pause(600.0);
  EXPECT_TRUE(log_.Contains("ResumeCloudConnectionController.TryToResume AUTHENTICATED"));
  EXPECT_TRUE(recorder_.Take().empty());
  EXPECT_FALSE(handler_->isLoadingErrorHandlingScene);
  EXPECT_FALSE(resume_->IsPaused());
}

}  // namespace
}  // namespace orvane::gralmok::test
