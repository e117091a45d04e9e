// The waiting popup through the indicator, and the jam protection that
// closes it (and the mode choice) when gameplay starts.
#include <gtest/gtest.h>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/ui/LoadingIndicatorController.hpp"
#include "orvane/game/ui/SimpleLoadingJamProtection.hpp"

namespace popuptest {
namespace {

// Gives each test a world of its own; the popups themselves come from a PopupStage that the test
// creates inside this scope.
class SimpleLoadingTest : public ::testing::Test {
 protected:
  LoadingIndicatorController& Indicator() { return *LoadingIndicatorController::Instance(); }

  engine::World world_;
  engine::World::Scope scope_{world_};
};

// No PopupStage here, so there is no PopupCreator. Both calls have to cope with that, and asking
// for the loading popup must not bring a creator into being.
TEST(SimpleLoadingWithoutManager, ShowAndHideDoNothing) {
  engine::World world;
  engine::World::Scope scope(world);
  LoadingIndicatorController::Instance()->ShowSimpleLoading("Saving...");
  LoadingIndicatorController::Instance()->HideSimpleLoading();
  EXPECT_FALSE(PopupCreator::hasInstance());
}

TEST_F(SimpleLoadingTest, EachShowingShowsOnlyItsOwnTextAndSpinsWhileUp) {
  PopupStage stage;
  SimpleLoadingPopup* loading = stage.AddLoading();
  Indicator().ShowSimpleLoading("Saving purchase...");
  EXPECT_TRUE(loading->isShown);
  EXPECT_TRUE(loading->rotate->Enabled());
  EXPECT_EQ(loading->textField->text, "Saving purchase...");
  Indicator().ShowSimpleLoading("Connecting...");
  EXPECT_TRUE(loading->isShown) << "showing again only replaces the text";
  EXPECT_EQ(loading->textField->text, "Connecting...");
  // Hiding also stops the spinner and clears the text, so a later showing starts without the
  // previous message.
  Indicator().HideSimpleLoading();
  EXPECT_FALSE(loading->isShown);
  EXPECT_FALSE(loading->rotate->Enabled());
  EXPECT_EQ(loading->textField->text, "");
  Indicator().ShowSimpleLoading("");
  EXPECT_EQ(loading->textField->text, "");
}

TEST_F(SimpleLoadingTest, AnotherPopupReplacesTheWaitingPopup) {
  PopupStage stage;
  SimpleLoadingPopup* loading = stage.AddLoading();
  CustomInfoPopup* info = stage.AddInfo("info");
  Indicator().ShowSimpleLoading("Saving...");
  stage.creator->ShowGralPopup("info");
  EXPECT_FALSE(loading->isShown);
  EXPECT_TRUE(info->isShown);
  // The background stays because a popup is still open, though it is no longer the waiting one.
  EXPECT_TRUE(stage.background->IsShown());
}

TEST_F(SimpleLoadingTest, JamProtectionClosesTheWaitingAndModeChoicePopupsWhileEnabled) {
  PopupStage stage;
  SimpleLoadingPopup* loading = stage.AddLoading();
  CustomInfoPopup* chooseMode = stage.AddInfo(stage.Map().ChooseMode());
  CustomInfoPopup* other = stage.AddInfo("info");
  // Added to an active object, so it is enabled and listening from here on.
  auto* protection = engine::Object::Create("Jam")->AddComponent<SimpleLoadingJamProtection>();

  orvane::common::Messenger<>::Broadcast("flowEvent_gameplayStarted");  // nothing open: nothing changes
  EXPECT_FALSE(stage.background->IsShown());

  stage.creator->ShowGralPopup(stage.Map().ChooseMode());
  stage.creator->ShowGralPopup("info");
  // Shown last on purpose: opening another popup closes the waiting one, so in any other order it
  // would be gone before the broadcast and the check below would prove nothing.
  Indicator().ShowSimpleLoading("Joining...");
  orvane::common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
  EXPECT_FALSE(loading->isShown);
  EXPECT_FALSE(chooseMode->isShown);
  EXPECT_TRUE(other->isShown) << "other popups stay";

  // The same two popups and the same message again; with the component disabled both have to stay
  // open, which shows that it alone closed them before.
  protection->SetEnabled(false);
  stage.creator->ShowGralPopup(stage.Map().ChooseMode());
  Indicator().ShowSimpleLoading("Joining...");
  orvane::common::Messenger<>::Broadcast("flowEvent_gameplayStarted");
  EXPECT_TRUE(loading->isShown);
  EXPECT_TRUE(chooseMode->isShown);
}

}  // namespace
}  // namespace popuptest
