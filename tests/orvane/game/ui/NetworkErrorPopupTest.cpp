// The room error popups: the popup per kind of error, what is logged, the
// answers and the rejoin question after a purchase.
#include <gtest/gtest.h>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/ui/NetworkErrorPopupController.hpp"

namespace popuptest {
namespace {

using orvane::network::RoomErrorKind;

// Runs the popup controller against a stage holding the network popups. The stage is declared
// last, so it is built inside the scope and the running log capture, and is destroyed before them.
class NetworkErrorPopupTest : public ::testing::Test {
 protected:
  NetworkErrorPopupTest() { stage_.AddNetworkPopups(); }
  NetworkErrorPopupController& Popups() { return *NetworkErrorPopupController::Instance(); }
  template <class P = QueryPopup>
  P* Find(const std::string& type) {
    return dynamic_cast<P*>(stage_.creator->GetPopupWithType(type));
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  PopupStage stage_;
};

TEST_F(NetworkErrorPopupTest, EachKindTellsWithItsPopupAndLogsItsLine) {
  const PopupNameMap& map = stage_.Map();
  // The type is a pointer to a string owned by the stage's map, so the rows are valid only as long
  // as that map.
  struct Row {
    RoomErrorKind kind;
    const std::string* type;
    const char* logged;  // null: nothing
  };
  // Connection failure and creation error share one popup and differ only in the logged line. The
  // value 9 stands for a kind the other rows do not name: it falls back to the custom popup and
  // logs nothing.
  const Row rows[] = {
      {RoomErrorKind::Disconnected, &map.RoomDisconnectedError(), "ROOM DISCONNECTED ERROR"},
      {RoomErrorKind::ConnectionFailed, &map.RoomConnectionError(), "ROOM CONNECTION ERROR"},
      {RoomErrorKind::RoomFull, &map.RoomFullError(), "ROOM FULL ERROR"},
      {RoomErrorKind::RoomDoesNotExist, &map.RoomNotExistInfo(), "ROOM DOES NOT EXIST"},
      {RoomErrorKind::RoomCreationError, &map.RoomConnectionError(), "RROOM CREATION ERROR"},
      {static_cast<RoomErrorKind>(9), &map.CustomInfoPopupType(), nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(*row.type);
    // Cleared for each row, so a count of one refers to this row's popup and not to earlier ones.
    log_.Clear();
    int ok = 0;
    Popups().ShowNetworkErrorInfoPopup(
        row.kind, std::nullopt, [&] { ++ok; }, nullptr);
    CustomInfoPopup* info = Find<CustomInfoPopup>(*row.type);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isShown);
    EXPECT_EQ(info->descriptionField->text, "template text") << "no description keeps the popup's text";
    EXPECT_EQ(info->okButtonTextField->text, "OK");
    EXPECT_TRUE(info->closeButton->GetObject().ActiveSelf());
    if (row.logged)
      EXPECT_EQ(log_.Count(logging::Level::Warn, std::string("SPACIAL CASE ERROR POPUP: ") + row.logged), 1u);
    else
      EXPECT_FALSE(log_.Contains("SPACIAL CASE ERROR POPUP"));
    PopupStage::Press(info->okButton);
    EXPECT_FALSE(info->isShown) << "OK closes";
    EXPECT_EQ(ok, 1);
    // Lets the closed popup finish before the next row, which matters because two rows use the
    // same one.
    PopupStage::Settle();
  }
  // A given description replaces the template's text, and both actions may be null.
  Popups().ShowNetworkErrorInfoPopup(RoomErrorKind::RoomFull, "Try later.", nullptr, nullptr);
  EXPECT_EQ(Find<CustomInfoPopup>(map.RoomFullError())->descriptionField->text, "Try later.");
}

TEST_F(NetworkErrorPopupTest, EachKindAsksWithItsPopup) {
  const PopupNameMap& map = stage_.Map();
  // The table differs from the information popups: a room that does not exist has no question of
  // its own here and uses the one for connection errors.
  const std::pair<RoomErrorKind, const std::string*> rows[] = {
      {RoomErrorKind::Disconnected, &map.RoomDisconnectedErrorQuery()},
      {RoomErrorKind::ConnectionFailed, &map.RoomConnectionErrorQuery()},
      {RoomErrorKind::RoomFull, &map.RoomFullErrorQuery()},
      {RoomErrorKind::RoomDoesNotExist, &map.RoomConnectionErrorQuery()},
      {static_cast<RoomErrorKind>(9), &map.CustomQuery()},
  };
  for (const auto& [kind, type] : rows) {
    SCOPED_TRACE(*type);
    // All three actions are null, so the OK press below shows that an empty action is skipped and
    // the popup still closes.
    Popups().ShowNetworkErrorQueryPopup(kind, std::nullopt, nullptr, nullptr, nullptr);
    QueryPopup* query = Find(*type);
    ASSERT_TRUE(query);
    EXPECT_TRUE(query->isShown);
    EXPECT_EQ(query->descriptionField->text, "template question") << "no description keeps the popup's text";
    EXPECT_TRUE(query->closeButton->GetObject().ActiveSelf());
    PopupStage::Press(query->okButton);
    EXPECT_FALSE(query->isShown) << "without an OK action OK only closes";
  }
  // The creation error has no question of its own: its information popup
  // is shown, and its OK still answers.
  int ok = 0;
  Popups().ShowNetworkErrorQueryPopup(
      RoomErrorKind::RoomCreationError, std::nullopt, [&] { ++ok; }, nullptr, nullptr);
  CustomInfoPopup* info = Find<CustomInfoPopup>(map.RoomConnectionError());
  ASSERT_TRUE(info->isShown);
  PopupStage::Press(info->okButton);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(info->isShown);
}

TEST_F(NetworkErrorPopupTest, AnswersRunTheirActionsOnce) {
  int ok = 0, no = 0, closed = 0;
  // The actions are passed in the order OK, close, No, which is easy to mix up since all three
  // have the same shape.
  auto ask = [&] {
    Popups().ShowNetworkErrorQueryPopup(
        RoomErrorKind::RoomFull, "The room is full. Retry?", [&] { ++ok; }, [&] { ++closed; }, [&] { ++no; });
    return Find(stage_.Map().RoomFullErrorQuery());
  };
  QueryPopup* query = ask();
  EXPECT_EQ(query->descriptionField->text, "The room is full. Retry?");
  PopupStage::Press(query->okButton);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(query->isShown);
  // The popup found by the first call is pressed again in the later rounds, so the test relies on
  // one popup per type being reused.
  ask();
  PopupStage::Press(query->noButton);
  EXPECT_EQ(no, 1);
  ask();
  PopupStage::Press(query->closeButton);
  EXPECT_EQ(closed, 1);
  // The counters run on across the three rounds: one OK and one No make 2, and the close adds to
  // neither.
  EXPECT_EQ(ok + no, 2) << "closing answers neither";
}

TEST_F(NetworkErrorPopupTest, RejoinQuestionAnswersEachWayOnce) {
  enum class Press { Ok, No, Close };
  // Each round asks again with fresh counters and presses one button. All three counters are
  // compared each time, so an answer that also ran another action would fail.
  for (Press press : {Press::Ok, Press::No, Press::Close}) {
    SCOPED_TRACE(static_cast<int>(press));
    int yes = 0, newGame = 0, closed = 0;
    Popups().ShowNetworkRejoinAfterIAPPopup([&] { ++yes; }, [&] { ++closed; }, [&] { ++newGame; });
    QueryPopup* query = Find(stage_.Map().CustomQuery());
    ASSERT_TRUE(query->isShown);
    EXPECT_EQ(query->descriptionField->text, "Would you like to connect to the previous game?");
    EXPECT_EQ(query->okButtonTextField->text, "Yes");
    EXPECT_EQ(query->noButtonTextField->text, "New game");
    EXPECT_TRUE(query->closeButton->GetObject().ActiveSelf());
    // A reference to the chosen button's field, picked once so that the press and the checks below
    // are the same for all three answers.
    const engine::Ref<engine::ui::Button>& button = press == Press::Ok   ? query->okButton
                                                    : press == Press::No ? query->noButton
                                                                         : query->closeButton;
    PopupStage::Press(button);
    EXPECT_FALSE(query->isShown);
    EXPECT_EQ(yes, press == Press::Ok ? 1 : 0);
    EXPECT_EQ(newGame, press == Press::No ? 1 : 0);
    EXPECT_EQ(closed, press == Press::Close ? 1 : 0);
    PopupStage::Settle();
  }
}

TEST_F(NetworkErrorPopupTest, AMissingPopupShowsAndFillsNothing) {
  // The fixture has already put the popups into its own world, so this test enters a second world
  // with a separate log and a stage to which none are added.
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture log;
  PopupStage empty;
  NetworkErrorPopupController::Instance()->ShowNetworkErrorInfoPopup(RoomErrorKind::RoomFull, "x", nullptr,
                                                                     nullptr);
  NetworkErrorPopupController::Instance()->ShowNetworkRejoinAfterIAPPopup(nullptr, nullptr, nullptr);
  EXPECT_TRUE(log.Contains("Popup roomFullError was not found on list"));
  EXPECT_TRUE(log.Contains("Popup customQuery was not found on list"));
  // The background must stay off too: with no popup in front of it, nothing would be there to
  // close it again.
  EXPECT_FALSE(empty.creator->backgroundShown);
}

}  // namespace
}  // namespace popuptest
