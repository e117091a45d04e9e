// The quit button: the question it asks, YES covering the screen before the
// room is left, and NO or the close button changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/ILoadingScreen.hpp"
#include "orvane/game/flow/RoomController.hpp"
#include "orvane/game/ui/BackButtonController.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "tests/orvane/game/ui/PopupStage.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

// The loading screen as a line in the order of events.
class Cover : public engine::Component, public ILoadingScreen {
 public:
  // The flag goes into the entry, so a cover raised without its text would not match "cover with
  // text".
  void ShowLoadingScreen(bool text) override { events->push_back(text ? "cover with text" : "cover"); }
  void ShowLoadingScreenTransparent(float) override {}
  void ShowLoading() override {}
  void HideLoadingText() override {}
  void HideLoadingScreen() override { events->push_back("uncover"); }
  // Borrowed from QuitStage and followed without a null check, so it has to be set before the
  // first cover or uncover.
  std::vector<std::string>* events = nullptr;
};

// A game in progress with its quit button, the popups and a recorded cover.
struct QuitStage {
  // Needs a current world: both tests open a World::Scope first, since the objects and singletons
  // here are made without naming one.
  QuitStage() {
    query = popups.AddQuery(popups.Map().CustomQuery());
    flow = GlobalFlowController::Instance();
    flow->customizationScene = "Empty";
    flow->GetObject().KeepAcrossSceneLoads();  // the way back loads customisation
    auto* cover = engine::Object::Create("Cover")->AddComponent<Cover>();
    cover->events = &events;
    flow->SetLoadingScreen(cover);
    // Loading first, then active, so the stage ends in a running game, the status the NO test
    // expects to find unchanged.
    GameplayStatusManager::Instance()->SetLoading();
    GameplayStatusManager::Instance()->SetActive();
    engine::Object::Create("RoomController")->AddComponent<RoomController>();
    engine::Object* quit = engine::Object::Create("QuitButton");
    quit->SetActive(false);  // wired as a scene's button is, before it wakes
    button = quit->AddComponent<engine::ui::Button>();
    quit->AddComponent<BackButtonController>()->button = engine::Ref<engine::ui::Button>(button);
    quit->SetActive(true);
    // Shares the vector with the cover, which puts both kinds of event in one order. The handler
    // holds this stage's address, so the stage has to stay in place while room events can arrive.
    network::NetworkCallbacks::Instance()->LeftRoom.Add([this] { events.push_back("room left"); });
  }

  popuptest::PopupStage popups;
  QueryPopup* query = nullptr;
  GlobalFlowController* flow = nullptr;
  engine::ui::Button* button = nullptr;
  std::vector<std::string> events;
};

TEST(BackButton, YesCoversTheScreenAndThenLeavesTheRoomAsTheQuitButton) {
  roomstest::Harness h;
  roomstest::TestClient& phone = h.AddClient("phone");
  ASSERT_TRUE(h.Connect(phone));
  phone->CreateRoom("r", {});
  ASSERT_TRUE(h.StepUntil([&] { return phone->InRoom(); }));
  // From here on new objects and singletons belong to the phone's world, the one whose room is to
  // be left.
  engine::World::Scope scope(*phone.world);
  QuitStage stage;

  stage.button->Press();
  ASSERT_TRUE(stage.query->isShown);
  EXPECT_EQ(stage.query->descriptionField->text, "Are you sure you want to quit?");
  EXPECT_EQ(stage.query->okButtonTextField->text, "YES");
  EXPECT_EQ(stage.query->noButtonTextField->text, "NO");
  popuptest::PopupStage::Press(stage.query->okButton);
  // The harness has not been stepped since YES was pressed, so this sole entry shows that the
  // cover goes up within the press.
  EXPECT_EQ(stage.events, (std::vector<std::string>{"cover with text"})) << "covered before the room goes";
  ASSERT_TRUE(h.StepUntil([&] { return !phone->InRoom(); }));
  ASSERT_FALSE(stage.events.empty());
  // Looks at the last entry alone, so other events may be recorded between the cover and the
  // departure.
  EXPECT_EQ(stage.events.back(), "room left");
  EXPECT_EQ(stage.flow->LastReasonQuit(), QuitReason::QuitButton);
}

TEST(BackButton, NoAndTheCloseButtonKeepTheGameRunning) {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture capture;
  QuitStage stage;
  // Both answers run on one stage, so the second round also needs the button to work again after a
  // refusal. The events are not cleared in between.
  for (bool byClose : {false, true}) {
    SCOPED_TRACE(byClose ? "close" : "no");
    stage.button->Press();
    ASSERT_TRUE(stage.query->isShown);
    popuptest::PopupStage::Press(byClose ? stage.query->closeButton : stage.query->noButton);
    popuptest::PopupStage::Settle();
    EXPECT_FALSE(stage.query->isShown);
    EXPECT_TRUE(stage.events.empty());
    EXPECT_EQ(GameplayStatusManager::Instance()->CurrentStatus(), GameplayStatus::Active);
    // Pause is the reason held while no quit was chosen; a refusal must leave it.
    EXPECT_EQ(stage.flow->LastReasonQuit(), QuitReason::Pause);
  }
}

}  // namespace
}  // namespace orvane::gralmok
