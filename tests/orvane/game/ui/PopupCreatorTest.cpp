// The popup cycle as the manager drives it: show over the background, close,
// hide, clean-up; the one-shot close action; the information popup's OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"

namespace popuptest {
namespace {

// The members are built in this order and torn down in reverse. The stage creates engine objects
// in its constructor, so world_ and its scope must come before it. Tests that loop over rows build
// a world, scope and stage of their own.
class PopupCreatorTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  PopupStage stage_;
};

// The holder's children by name, back to front.
std::vector<std::string> ChildOrder(const engine::Object& holder) {
  std::vector<std::string> names;
  const engine::Transform& t = holder.GetTransform();
  for (std::size_t i = 0; i < t.ChildCount(); ++i) names.push_back(t.Child(i)->GetObject().Name());
  return names;
}

// Each row starts from the children background, A, B, simpleLoading, shop. The expected orders
// follow two rules: a show brings the background and then the popup to the front, and the end of a
// hide sends the popup to the back and leaves the background just under the last child. Showing A
// gives B, simpleLoading, shop, background, A; showing B next gives simpleLoading, shop, A,
// background, B.
TEST(PopupSequences, OrderBackgroundFlagsAndCallbacks) {
  struct Stage {
    PopupStage stage;
    GralPopup* a;
    GralPopup* b;
    GralPopup* loading;
    int onClose = 0;
    int finishedA = 0;
  };
  struct Row {
    const char* name;
    std::function<void(Stage&)> steps;
    std::vector<std::string> order;  // the holder's children, back to front
    bool background;
    std::vector<std::string> shown;  // popups marked shown
    int onClose = 0, finishedA = 0;
  };
  // Before anything: the background first, then the popups as added.
  const Row rows[] = {
      {"A then B: B on top, the background between",
       [](Stage& s) {
         s.stage.creator->ShowGralPopup("A");
         s.stage.creator->ShowGralPopup("B");
       },
       {"simpleLoading", "shop", "A", "TransparentBackground", "B"},
       true,
       {"A", "B"}},
      {"close B: the background under A, still up",
       [](Stage& s) {
         s.stage.creator->ShowGralPopup("A");
         s.stage.creator->ShowGralPopup("B");
         PopupStage::Press(static_cast<CustomInfoPopup*>(s.b)->closeButton);
         PopupStage::Settle();
       },
       {"B", "simpleLoading", "shop", "TransparentBackground", "A"},
       true,
       {"A"}},
      {"then close A: the background goes once A's hide ends",
       [](Stage& s) {
         s.stage.creator->ShowGralPopup("A");
         s.stage.creator->ShowGralPopup("B");
         PopupStage::Press(static_cast<CustomInfoPopup*>(s.b)->closeButton);
         PopupStage::Settle();
         // With B closed the children are B, simpleLoading, shop, background, A. The end of A's
         // hide moves A to the back, giving A, B, simpleLoading, shop, background, and the
         // background then drops one place to sit under shop, although no popup is up.
         PopupStage::Press(static_cast<CustomInfoPopup*>(s.a)->closeButton);
         EXPECT_TRUE(s.stage.background->IsShown()) << "until the hide ends";
         PopupStage::Settle();
       },
       {"A", "B", "simpleLoading", "TransparentBackground", "shop"},
       false,
       {},
       0,
       1},
      {"a show over the spinner dismisses the spinner",
       [](Stage& s) {
         s.stage.creator->ShowSimpleLoading();
         s.stage.creator->ShowGralPopup("A");
         PopupStage::Settle();
         EXPECT_FALSE(s.loading->GetObject().ActiveSelf());
       },
       {"simpleLoading", "B", "shop", "TransparentBackground", "A"},
       true,
       {"A"}},
      {"ShowSimpleLoading twice: dismissed and shown again",
       [](Stage& s) {
         s.stage.creator->ShowSimpleLoading();
         // The second call must leave one showing, not two. A count of 1 on OnCloseClicked shows
         // that the first showing's handler went before the new one was added, and the object
         // still active after Settle shows that the first dismissal did not switch it off later.
         s.stage.creator->ShowSimpleLoading();
         PopupStage::Settle();
         EXPECT_TRUE(s.loading->GetObject().ActiveSelf());
         EXPECT_EQ(s.loading->OnCloseClicked.Count(), 1u);
       },
       {"A", "B", "shop", "TransparentBackground", "simpleLoading"},
       true,
       {"simpleLoading"}},
      {"HideAllPopups(false, false) spares the spinner and the shop",
       [](Stage& s) {
         s.stage.creator->ShowGralPopup("A");
         s.stage.creator->ShowGralPopup("shop");
         s.stage.creator->ShowSimpleLoading();
         s.stage.creator->HideAllPopups(false, false);
         PopupStage::Settle();
       },
       {"A", "B", "shop", "TransparentBackground", "simpleLoading"},
       true,
       {"simpleLoading", "shop"},
       0,
       1},
      {"HideAllPopups(true, true) dismisses all",
       [](Stage& s) {
         s.stage.creator->ShowGralPopup("A");
         s.stage.creator->ShowGralPopup("shop");
         s.stage.creator->ShowSimpleLoading();
         // Before this call the children are B, A, shop, background, simpleLoading. A's end gives
         // A, B, shop, background, simpleLoading; the spinner's gives simpleLoading, A, B,
         // background, shop; the shop's gives shop, simpleLoading, A, background, B. The popups go
         // in the order they were added to the list, so adding them in another order changes this
         // result.
         s.stage.creator->HideAllPopups(true, true);
         PopupStage::Settle();
       },
       // Each hide's end sends its popup to the back, in the order dismissed.
       {"shop", "simpleLoading", "A", "TransparentBackground", "B"},
       false,
       {},
       0,
       1},
      {"a hidden popup dismissed: nothing moves, nothing follows",
       [](Stage& s) {
         s.stage.creator->HideGralPopup("A");
         PopupStage::Settle();
       },
       {"TransparentBackground", "A", "B", "simpleLoading", "shop"},
       false,
       {}},
      {"onClose runs once; shown again without one, nothing runs",
       [](Stage& s) {
         // The action belongs to one showing. The second show passes none, so the second press
         // adds nothing and onClose ends at 1, while the hide-finished handler, added once by the
         // loop below, counts both hides.
         s.stage.creator->ShowGralPopup("A", [&s] { ++s.onClose; });
         PopupStage::Press(static_cast<CustomInfoPopup*>(s.a)->closeButton);
         PopupStage::Settle();
         s.stage.creator->ShowGralPopup("A");
         PopupStage::Press(static_cast<CustomInfoPopup*>(s.a)->closeButton);
         PopupStage::Settle();
       },
       {"A", "B", "simpleLoading", "TransparentBackground", "shop"},
       false,
       {},
       1,
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::World world;
    engine::World::Scope scope(world);
    Stage s;
    // The order of these four additions fixes both the starting child order and the order of
    // popupList, and the expected orders above depend on both.
    s.a = s.stage.AddInfo("A");
    s.b = s.stage.AddInfo("B");
    s.loading = s.stage.AddLoading();
    s.stage.AddInfo("shop");
    s.a->OnHideAnimationFinish.Add([&s](GralPopup&) { ++s.finishedA; });
    row.steps(s);
    EXPECT_EQ(ChildOrder(*s.stage.holder), row.order);
    EXPECT_EQ(s.stage.background->IsShown(), row.background);
    EXPECT_EQ(s.stage.creator->backgroundShown, row.background);
    std::vector<std::string> shown;
    for (const auto& ref : s.stage.creator->popupList)
      if (ref->isShown) shown.push_back(ref->PopupType());
    // popupList keeps the order in which popups were added, not shown, so both sides are sorted
    // and a row may name its shown popups in any order.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = row.shown;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(s.onClose, row.onClose);
    EXPECT_EQ(s.finishedA, row.finishedA);
  }
}

// Every lookup here fails with null and a warning, and the background stays down. The count of 2
// is one warning from ShowGralPopup and one from HideGralPopup, both asked for A.
TEST(PopupSequences, AnEmptyListShowsNothing) {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture log;
  PopupStage stage;
  EXPECT_EQ(stage.creator->ShowGralPopup("A"), nullptr);
  EXPECT_EQ(stage.creator->ShowSimpleLoading(), nullptr);
  EXPECT_EQ(stage.creator->HideGralPopup("A"), nullptr);
  stage.creator->HideAllPopups(true, true);
  EXPECT_FALSE(stage.creator->backgroundShown);
  EXPECT_FALSE(stage.background->IsShown());
  EXPECT_EQ(log.Count(logging::Level::Warn, "Popup A was not found on list"), 2u);
  EXPECT_TRUE(log.Contains("Popup simpleLoading was not found on list"));
}

// It takes more than one round to see leftovers: a handler that survived the hide would make the
// OnCloseClicked count 2 on the next show, and a repeated notification would push finished past
// the round number. In round 2, finished is 1 after the press and 2 after Settle.
TEST_F(PopupCreatorTest, ShowAndCloseRunTheWholeCycleOncePerShowing) {
  CustomInfoPopup* info = stage_.AddInfo("info");
  int finished = 0;
  info->OnHideAnimationFinish.Add([&](GralPopup&) { ++finished; });
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(stage_.creator->ShowGralPopup("info"), info);
    EXPECT_TRUE(info->isShown);
    EXPECT_TRUE(info->GetObject().ActiveSelf()) << "the animator shows it";
    EXPECT_TRUE(stage_.background->IsShown());
    EXPECT_TRUE(stage_.creator->backgroundShown);
    EXPECT_EQ(stage_.Frontmost(), &info->GetObject());
    EXPECT_EQ(info->OnCloseClicked.Count(), 1u);

    PopupStage::Press(info->closeButton);
    EXPECT_FALSE(info->isShown);
    EXPECT_TRUE(info->GetObject().ActiveSelf()) << "hiding";
    EXPECT_EQ(finished, round - 1);
    PopupStage::Settle();
    EXPECT_FALSE(info->GetObject().ActiveSelf());
    EXPECT_EQ(finished, round) << "one hide-finished per hide";
    EXPECT_FALSE(stage_.background->IsShown());
    EXPECT_FALSE(stage_.creator->backgroundShown);
    EXPECT_TRUE(info->OnCloseClicked.Empty()) << "the manager's handler goes with the hide";
  }
}

// The finished counter runs through the whole test: 0 after hiding a popup that is not up, 1 after
// info's first close, still 1 after the hide that a new show interrupts, and 2 after the last
// close. A step added in between that hides info shifts the later numbers.
TEST_F(PopupCreatorTest, BaseEdgeCases) {
  CustomInfoPopup* info = stage_.AddInfo("info");
  CustomInfoPopup* other = stage_.AddInfo("other");
  int finished = 0;
  info->OnHideAnimationFinish.Add([&](GralPopup&) { ++finished; });

  // Hiding a popup that is not up starts nothing and reports nothing.
  info->HidePopup();
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(info->GetObject().ActiveSelf());

  // Showing a shown popup keeps it up but drops its custom close action,
  // and the manager's handler stays single.
  int custom = 0;
  stage_.creator->ShowGralPopup("info", [&] { ++custom; });
  stage_.creator->ShowGralPopup("info");
  EXPECT_TRUE(info->GetObject().ActiveSelf());
  EXPECT_TRUE(info->OnCloseClickedCustomMethod.Empty());
  EXPECT_EQ(info->OnCloseClicked.Count(), 1u);

  // Two popups up: closing one keeps the background for the other.
  stage_.creator->ShowGralPopup("other");
  EXPECT_EQ(stage_.Frontmost(), &other->GetObject());
  PopupStage::Press(info->closeButton);
  PopupStage::Settle();
  EXPECT_TRUE(stage_.background->IsShown());
  EXPECT_EQ(custom, 0);
  PopupStage::Press(other->closeButton);
  PopupStage::Settle();
  EXPECT_FALSE(stage_.background->IsShown());
  EXPECT_EQ(finished, 1);

  // Shown again while its hide runs: the show wins and that hide reports no end.
  stage_.creator->ShowGralPopup("info");
  PopupStage::Press(info->closeButton);
  stage_.creator->ShowGralPopup("info");
  // This is long enough for the interrupted hide to have ended. Had it still been running, it
  // would have switched the object off and raised finished to 2.
  PopupStage::Settle();
  EXPECT_TRUE(info->GetObject().ActiveSelf());
  EXPECT_TRUE(info->isShown);
  EXPECT_TRUE(stage_.background->IsShown());
  EXPECT_EQ(finished, 1);
  PopupStage::Press(info->closeButton);
  PopupStage::Settle();
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(stage_.background->IsShown());

  // An unknown type is logged and yields nothing.
  EXPECT_EQ(stage_.creator->ShowGralPopup("missing"), nullptr);
  EXPECT_TRUE(log_.Contains("Popup missing was not found on list. Check list on object PopupCreator"));
}

// No Settle is needed, because the manager's handler and the custom action both run inside Press,
// in that order. closedFirst records what isShown was at the moment the action ran.
TEST_F(PopupCreatorTest, CustomCloseRunsAfterTheCloseNotificationAndOnlyOnce) {
  CustomInfoPopup* info = stage_.AddInfo("info");
  int runs = 0;
  bool closedFirst = false;
  stage_.creator->ShowGralPopup("info", [&] {
    ++runs;
    closedFirst = !info->isShown;
  });
  PopupStage::Press(info->closeButton);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(closedFirst) << "the manager has hidden the popup before the action runs";
  info->CloseButtonClicked();
  EXPECT_EQ(runs, 1) << "the custom action is one-shot";
}

// With the object off, no hide animation can play to its end, so the clean-up that otherwise waits
// for that end has to happen without it: both close events must come out empty. The custom counter
// stays 0 because HideGralPopup dismisses the popup without a click on its close button.
TEST_F(PopupCreatorTest, AnInactiveAnimatorStillCleansUp) {
  CustomInfoPopup* info = stage_.AddInfo("info");
  int custom = 0;
  stage_.creator->ShowGralPopup("info", [&] { ++custom; });
  info->GetObject().SetActive(false);  // its scene switched it off meanwhile
  stage_.creator->HideGralPopup("info");
  EXPECT_FALSE(info->isShown);
  EXPECT_FALSE(stage_.creator->backgroundShown);
  PopupStage::Settle();
  EXPECT_FALSE(stage_.background->IsShown());
  EXPECT_TRUE(info->OnCloseClicked.Empty());
  EXPECT_TRUE(info->OnCloseClickedCustomMethod.Empty());
  EXPECT_EQ(custom, 0);
}

TEST_F(PopupCreatorTest, HideAllSparesTheWaitingPopupAndTheShopUnlessAsked) {
  struct Row {
    bool loading, shop;
  };
  for (Row row : {Row{false, false}, Row{true, false}, Row{false, true}, Row{true, true}}) {
    // Message writes a bool as a word, so Row{true, false} is traced as truefalse.
    SCOPED_TRACE(testing::Message() << row.loading << row.shop);
    engine::World world;
    engine::World::Scope scope(world);
    PopupStage stage;
    GralPopup* loading = stage.AddLoading();
    GralPopup* shop = stage.AddInfo(stage.Map().Shop());
    GralPopup* info = stage.AddInfo("info");
    stage.creator->ShowGralPopup(stage.Map().Shop());
    stage.creator->ShowGralPopup("info");
    // The spinner has to be shown last, since showing another popup over it would dismiss it
    // before HideAllPopups runs.
    stage.creator->ShowSimpleLoading();
    stage.creator->HideAllPopups(row.loading, row.shop);
    PopupStage::Settle();
    EXPECT_FALSE(info->isShown);
    EXPECT_EQ(loading->isShown, !row.loading);
    EXPECT_EQ(shop->isShown, !row.shop);
    // The background stays as long as one popup is left: with Row{true, false} the shop is still
    // up, and only Row{true, true} takes the last one away.
    EXPECT_EQ(stage.background->IsShown(), !(row.loading && row.shop));
  }
}

TEST_F(PopupCreatorTest, InfoPopupFillsOnlyWhatIsGiven) {
  CustomInfoPopup* info = stage_.AddInfo("info");
  // Both nullopt and an empty string leave a text as it is, so the words AddInfo put there stay.
  // The third argument shows or hides the close button and the fourth sets closeOnOk; these two
  // have no value that means unchanged.
  info->FillParameters(std::nullopt, "", false, false);
  EXPECT_EQ(info->descriptionField->text, "template text");
  EXPECT_EQ(info->okButtonTextField->text, "OK");
  EXPECT_FALSE(info->closeButton->GetObject().ActiveSelf());
  EXPECT_FALSE(info->closeOnOk);
  info->FillParameters("Saved.", "Fine", true, true);
  EXPECT_EQ(info->descriptionField->text, "Saved.");
  EXPECT_EQ(info->okButtonTextField->text, "Fine");
  EXPECT_TRUE(info->closeButton->GetObject().ActiveSelf());
  info->SetOkButtonTextColor(false);
  EXPECT_EQ(info->okButtonTextField->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

// With an action set, OK runs it instead of the custom close action, and closeOnOk decides whether
// the popup closes. With none set, OK acts as the close button whatever closeOnOk says, so the
// custom close action runs.
TEST_F(PopupCreatorTest, InfoPopupOkPaths) {
  struct Row {
    const char* name;
    bool withAction, closeOnOk;
    bool closes, actionRuns, customCloseRuns;
  };
  const Row rows[] = {
      {"no action: the close button", false, true, true, false, true},
      {"no action, close flag off: still the close button", false, false, true, false, true},
      {"action, closes", true, true, true, true, false},
      {"action, stays up", true, false, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::World world;
    engine::World::Scope scope(world);
    logging::Capture log;
    PopupStage stage;
    CustomInfoPopup* info = stage.AddInfo("info");
    int action = 0, customClose = 0;
    stage.creator->ShowGralPopup("info", [&] { ++customClose; });
    info->FillParameters(std::nullopt, std::nullopt, true, row.closeOnOk);
    if (row.withAction) info->SetOnOkClickedCustomMethod([&] { ++action; });
    PopupStage::Press(info->okButton);
    EXPECT_EQ(!info->isShown, row.closes);
    EXPECT_EQ(action, row.actionRuns ? 1 : 0);
    EXPECT_EQ(customClose, row.customCloseRuns ? 1 : 0);
    EXPECT_FALSE(info->OnOkClickedCustomMethod()) << "one-shot";
    EXPECT_TRUE(log.Contains("OBJ:info.OkButtonClicked"));
    EXPECT_EQ(log.Contains("OBJ:info.OkButtonClicked Calling method"), row.withAction);
    if (row.withAction) {
      EXPECT_TRUE(log.Contains("Setting OnOkClickedCustomMethod: isnullFalse"));
      EXPECT_TRUE(log.Contains("Setting OnOkClickedCustomMethod: isnullTrue"));
    }
    if (!row.closes) {
      PopupStage::Press(info->okButton);
      EXPECT_EQ(action, 1) << "the action ran once";
      EXPECT_FALSE(info->isShown) << "without an action OK closes";
    }
  }
}

TEST_F(PopupCreatorTest, QueryPopupDropsOldActionsAndAnswersOnce) {
  QueryPopup* query = stage_.AddQuery("ask");
  int ok = 0, no = 0;
  query->SetOnOkClickedCustomMethod([&] { ++ok; });
  stage_.creator->ShowGralPopup("ask");
  EXPECT_FALSE(query->OnOkClickedCustomMethod()) << "showing drops the actions";
  // Actions have to be set after the show, because showing a QueryPopup drops what was set before.
  // The ok counter ending at 1 counts this second action alone.
  query->SetOnOkClickedCustomMethod([&] { ++ok; });
  query->SetOnNoClickedCustomMethod([&] { ++no; });
  query->FillParameters(false, true, std::nullopt, "Retry", "", false);
  EXPECT_EQ(query->descriptionField->text, "template question");
  EXPECT_EQ(query->okButtonTextField->text, "Retry");
  EXPECT_EQ(query->noButtonTextField->text, "No");
  EXPECT_FALSE(query->closeButton->GetObject().ActiveSelf());

  PopupStage::Press(query->okButton);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(query->isShown) << "close on OK is off";
  PopupStage::Press(query->okButton);
  EXPECT_EQ(ok, 1) << "one-shot";
  PopupStage::Press(query->noButton);
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(query->isShown);
  EXPECT_TRUE(log_.Contains("OK BUTTON CLICKED"));
  EXPECT_TRUE(log_.Contains("NO BUTTON CLICKED"));
}

}  // namespace
}  // namespace popuptest
